// SPDX-License-Identifier: MIT
#include "TStringGrid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "TStringGridAccessible.h"
#include "TStringGridCorner.h"
#include "TStringGridDelegate.h"
#include "TStringGridHeader.h"
#include "TStringGridModel.h"

TStringGrid::TStringGrid(QWidget* parent)
    : QTableView(parent), model_(new TStringGridModel(this)), fixedRow_(new TStringGridHeader(Qt::Horizontal, this)),
      fixedCol_(new TStringGridHeader(Qt::Vertical, this))
{
    setModel(model_);
    setItemDelegate(new TStringGridDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The cells keep the room of a grid's lines, and the grid draws the lines itself, solid (see
    // DrawGridLines): Qt's table view would stroke them one pixel at a time.
    setShowGrid(true);
    setGridStyle(Qt::NoPen);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab and Shift+Tab leave the grid for the window's next and previous control; the arrow
    // keys move between cells.
    setTabKeyNavigation(false);

    setHorizontalHeader(fixedRow_);
    setVerticalHeader(fixedCol_);
    fixedRow_->setSectionResizeMode(QHeaderView::Interactive);
    fixedCol_->setSectionResizeMode(QHeaderView::Fixed);

    auto* cornerButton = findChild<QAbstractButton*>();
    if (cornerButton != nullptr) {
        auto* corner = new TStringGridCorner(cornerButton, this);
        connect(model_, &TStringGridModel::cornerChanged, corner, &TStringGridCorner::SetText);
        connect(corner, &TStringGridCorner::EdgeDragged, this, [this](int width) { SetColWidths(0, width); });
    }
    // The corner cell's text, which heads the fixed column, names the table for assistive
    // technology too, and the corner is the table's first child (TStringGridAccessible).
    InstallStringGridAccessibility();
    connect(model_, &TStringGridModel::cornerChanged, this, &QWidget::setAccessibleName);

    // Column 0 is the fixed column: its width follows a drag of its right edge, in the rows
    // below as at the corner above them.
    connect(fixedCol_, &TStringGridHeader::ThicknessDragged, this, [this](int width) { SetColWidths(0, width); });

    model_->Resize(5, 5);
    setDefaultColWidth(defaultColWidth_);
    setDefaultRowHeight(defaultRowHeight_);
}

void TStringGrid::changeEvent(QEvent* event)
{
    // The fixed row and column are drawn in the grid's font, as its cells are. Qt's headers do not
    // always follow a font set on the window (a class font of the desktop's can win), so the
    // grid hands its own on.
    if (event->type() == QEvent::FontChange) {
        fixedRow_->setFont(font());
        fixedCol_->setFont(font());
    }
    QTableView::changeEvent(event);
}

void TStringGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (showGrid())
        DrawGridLines(event->region());
}

void TStringGrid::DrawGridLines(const QRegion& region)
{
    const QHeaderView* columns = horizontalHeader();
    const QHeaderView* rows = verticalHeader();
    if (columns->count() == 0 || rows->count() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor color =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool rightToLeft = isRightToLeft();
    // Where the last column and the last row end: no line runs past them.
    const int lastX = columns->length() - columns->offset() - (rightToLeft ? 0 : 1);
    const int lastY = rows->length() - rows->offset() - 1;
    const bool edgesWhenHidden = style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);

    QPainter painter(viewport());
    for (QRect area : region) {
        area.setBottom(std::min(area.bottom(), lastY));
        if (rightToLeft)
            area.setLeft(std::max(area.left(), viewport()->width() - lastX));
        else
            area.setRight(std::min(area.right(), lastX));
        if (!area.isValid())
            continue;
        int left = columns->visualIndexAt(area.left());
        int right = columns->visualIndexAt(area.right());
        if (rightToLeft)
            std::swap(left, right);
        if (left == -1)
            left = 0;
        if (right == -1)
            right = columns->count() - 1;
        const int top = rows->visualIndexAt(area.top());
        int bottom = rows->visualIndexAt(area.bottom());
        if (bottom == -1)
            bottom = rows->count() - 1;
        if (top == -1 || top > bottom)
            continue;
        while (bottom > top && rows->isSectionHidden(rows->logicalIndex(bottom)))
            --bottom;

        // A line along the bottom of each row and the trailing edge of each column, on the
        // last pixel of its room.
        for (int visual = top; visual <= bottom; ++visual) {
            const int row = rows->logicalIndex(visual);
            if (!rows->isSectionHidden(row))
                painter.fillRect(area.left(), rowViewportPosition(row) + rowHeight(row) - 1, area.width(), 1, color);
        }
        for (int visual = left; visual <= right; ++visual) {
            const int col = columns->logicalIndex(visual);
            if (columns->isSectionHidden(col))
                continue;
            const int x = columnViewportPosition(col) + (rightToLeft ? 0 : columnWidth(col) - 1);
            painter.fillRect(x, area.top(), 1, area.height(), color);
        }
        // The leading edges, which the hidden fixed row or column would otherwise draw, where the
        // style asks for them.
        if (edgesWhenHidden && columns->isHidden()) {
            const int row = rows->logicalIndex(top);
            if (!rows->isSectionHidden(row) && rowViewportPosition(row) == area.top())
                painter.fillRect(area.left(), area.top(), area.width(), 1, color);
        }
        if (edgesWhenHidden && rows->isHidden()) {
            const int col = columns->logicalIndex(left);
            if (!columns->isSectionHidden(col)) {
                const int x = columnViewportPosition(col) + (rightToLeft ? columnWidth(left) - 1 : 0);
                if (x == (rightToLeft ? area.right() : area.left()))
                    painter.fillRect(x, area.top(), 1, area.height(), color);
            }
        }
    }
}

int TStringGrid::ColCount() const
{
    return model_->Cols();
}

int TStringGrid::RowCount() const
{
    return model_->Rows();
}

void TStringGrid::setColCount(int count)
{
    std::vector<int> widths;
    for (int c = 0; c < ColCount(); ++c)
        widths.push_back(ColWidths(c));
    model_->Resize(count, RowCount());
    for (int c = 0; c < count; ++c)
        SetColWidths(c, c < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(c)] : defaultColWidth_);
}

void TStringGrid::setRowCount(int count)
{
    const int fixedWidth = ColWidths(0);
    model_->Resize(ColCount(), count);
    SetColWidths(0, fixedWidth);
}

QString TStringGrid::Cells(int col, int row) const
{
    return model_->Cell(col, row);
}

void TStringGrid::setDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    for (int c = 0; c < ColCount(); ++c)
        SetColWidths(c, width);
}

void TStringGrid::setDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    fixedCol_->setDefaultSectionSize(height);
    fixedRow_->SetThickness(height);
}

int TStringGrid::ColWidths(int col) const
{
    if (col < 0 || col >= ColCount())
        throw std::out_of_range("Grid column out of range (" + std::to_string(col) + ")");
    return col == 0 ? fixedColWidth_ : columnWidth(col - 1);
}

void TStringGrid::SetColWidths(int col, int width)
{
    if (col < 0 || col >= ColCount())
        throw std::out_of_range("Grid column out of range (" + std::to_string(col) + ")");
    if (col == 0) {
        fixedColWidth_ = width;
        fixedCol_->SetThickness(width);
    } else
        setColumnWidth(col - 1, width);
}

QString TStringGrid::ColWidthsText() const
{
    QStringList widths;
    for (int c = 0; c < ColCount(); ++c)
        widths << QString::number(ColWidths(c));
    return widths.join(',');
}

void TStringGrid::SetColWidthsText(const QString& widths)
{
    const QStringList parts = widths.split(',', Qt::SkipEmptyParts);
    for (int c = 0; c < parts.size() && c < ColCount(); ++c) {
        bool ok = false;
        const int width = parts[c].trimmed().toInt(&ok);
        if (!ok || width < 0)
            throw std::invalid_argument("Bad column width: " + parts[c].toStdString());
        SetColWidths(c, width);
    }
}
