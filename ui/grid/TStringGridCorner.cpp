// SPDX-License-Identifier: MIT
#include "TStringGridCorner.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <algorithm>

TStringGridCorner::TStringGridCorner(QAbstractButton* corner, QObject* parent) : QObject(parent), corner_(corner)
{
    corner_->installEventFilter(this);
    corner_->setMouseTracking(true); // to show the resize cursor over the edge
}

void TStringGridCorner::SetText(const QString& text)
{
    text_ = text;
    corner_->setAccessibleName(text);
    corner_->update();
}

bool TStringGridCorner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != corner_)
        return QObject::eventFilter(watched, event);
    // The button is disabled, so that a click selects nothing, yet its filter sees the mouse.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int x = mouse->position().toPoint().x();
        constexpr int kMargin = 4; // as near the edge as a header's edge is taken
        const bool onEdge = x >= corner_->width() - kMargin;
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && onEdge) {
            dragging_ = true;
            dragStart_ = x;
            widthAtStart_ = corner_->width();
            return true;
        }
        if (dragging_) {
            emit EdgeDragged(std::max(0, widthAtStart_ + x - dragStart_));
            dragging_ = event->type() != QEvent::MouseButtonRelease;
            return true;
        }
        if (onEdge)
            corner_->setCursor(Qt::SplitHCursor);
        else
            corner_->unsetCursor();
        return false;
    }
    case QEvent::Paint:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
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
