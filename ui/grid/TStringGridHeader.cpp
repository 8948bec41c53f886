// SPDX-License-Identifier: MIT
#include "TStringGridHeader.h"

TStringGridHeader::TStringGridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHighlightSections(false);
    setSectionsClickable(false);
    setMinimumSectionSize(0);
}

void TStringGridHeader::SetThickness(int pixels)
{
    thickness_ = pixels;
    if (orientation() == Qt::Horizontal)
        setFixedHeight(pixels);
    else
        setFixedWidth(pixels);
    updateGeometry();
}

QSize TStringGridHeader::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(length(), thickness_) : QSize(thickness_, length());
}
