// SPDX-License-Identifier: MIT
#include "TStringGridHeader.h"

#include <QMouseEvent>
#include <algorithm>

TStringGridHeader::TStringGridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHighlightSections(false);
    setSectionsClickable(false);
    setMinimumSectionSize(0);
    if (orientation == Qt::Vertical)
        viewport()->setMouseTracking(true); // to show the resize cursor over the edge
}

bool TStringGridHeader::NaBorda(const QPoint& ponto) const
{
    constexpr int kMargem = 4;
    return orientation() == Qt::Vertical && ponto.x() >= width() - kMargem;
}

void TStringGridHeader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && NaBorda(event->position().toPoint())) {
        arrastando_ = true;
        inicioDoArrasto_ = event->position().toPoint().x();
        larguraNoInicio_ = width();
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void TStringGridHeader::mouseMoveEvent(QMouseEvent* event)
{
    if (arrastando_) {
        emit ThicknessDragged(std::max(0, larguraNoInicio_ + event->position().toPoint().x() - inicioDoArrasto_));
        event->accept();
        return;
    }
    if (orientation() == Qt::Vertical) {
        if (NaBorda(event->position().toPoint()))
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
    }
    QHeaderView::mouseMoveEvent(event);
}

void TStringGridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    if (arrastando_) {
        arrastando_ = false;
        emit ThicknessDragged(std::max(0, larguraNoInicio_ + event->position().toPoint().x() - inicioDoArrasto_));
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

void TStringGridHeader::SetThickness(int pixels)
{
    thickness_ = pixels;
    if (orientation() == Qt::Horizontal)
        setFixedHeight(pixels);
    else
        setFixedWidth(pixels);
    updateGeometry();
    // The view moves its cells aside now, not at its next layout: until then the wider fixed
    // column would cover the first column's first pixels.
    emit geometriesChanged();
}

QSize TStringGridHeader::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(length(), thickness_) : QSize(thickness_, length());
}
