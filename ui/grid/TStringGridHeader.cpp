// SPDX-License-Identifier: MIT
#include "TStringGridHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "TStringGridText.h"

TStringGridHeader::TStringGridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHighlightSections(false);
    setSectionsClickable(false);
    setMinimumSectionSize(0);
    if (orientation == Qt::Vertical)
        viewport()->setMouseTracking(true); // to show the resize cursor over the edge
}

bool TStringGridHeader::OnEdge(const QPoint& ponto) const
{
    constexpr int kMargem = 4;
    return orientation() == Qt::Vertical && ponto.x() >= width() - kMargem;
}

void TStringGridHeader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnEdge(event->position().toPoint())) {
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
        if (OnEdge(event->position().toPoint()))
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
    // A window's layout sets the fixed column's width again with every column count and row
    // count it stores; the same width moves nothing, and relaying the view out would cost.
    if (thicknessSet_ && pixels == thickness_)
        return;
    thicknessSet_ = true;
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

bool TStringGridHeader::PlainLabel(const QStyleOptionHeader& option)
{
    return !option.text.isEmpty() && option.icon.isNull() && option.sortIndicator == QStyleOptionHeader::None &&
           option.textAlignment == (Qt::AlignLeft | Qt::AlignVCenter) && (option.state & QStyle::State_Enabled) &&
           option.direction == Qt::LeftToRight;
}

void TStringGridHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (holdingText_ && PlainLabel(*option)) {
        heldLabel_ = *option;
        option->text.clear();
    }
}

void TStringGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    heldLabel_.text.clear();
    holdingText_ = true;
    QHeaderView::paintSection(painter, rect, logicalIndex);
    holdingText_ = false;
    if (heldLabel_.text.isEmpty())
        return;
    // Where the style puts a section's label, in the colour it gives it. The style leaves the
    // painter's clip emptied rather than as it found it (no clip: the header paints each section
    // in a state of its own); the label lies inside the section, with a margin, so it is written
    // unclipped, as the style writes it, unless it does not fit.
    heldLabel_.rect = rect;
    const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &heldLabel_, this);
    painter->setClipping(false);
    painter->setPen(QPen(heldLabel_.palette.brush(QPalette::ButtonText), painter->pen().widthF()));
    if (!DrawGridText(painter, label, heldLabel_.text))
        painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter, heldLabel_.text);
}
