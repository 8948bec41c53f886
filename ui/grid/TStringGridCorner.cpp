// SPDX-License-Identifier: MIT
#include "TStringGridCorner.h"

#include <QEvent>
#include <QStyleOptionHeader>
#include <QStylePainter>

TStringGridCorner::TStringGridCorner(QAbstractButton* corner, QObject* parent) : QObject(parent), corner_(corner)
{
    corner_->installEventFilter(this);
}

void TStringGridCorner::SetText(const QString& text)
{
    text_ = text;
    corner_->setAccessibleName(text);
    corner_->update();
}

bool TStringGridCorner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != corner_ || event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    QStyleOptionHeader opt;
    opt.initFrom(corner_);
    opt.rect = corner_->rect();
    // The button takes no clicks, yet its text reads as a header's, not greyed out.
    opt.state |= QStyle::State_Enabled;
    opt.palette.setCurrentColorGroup(QPalette::Active);
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.text = text_;
    opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QStylePainter painter(corner_);
    painter.drawControl(QStyle::CE_Header, opt);
    return true;
}
