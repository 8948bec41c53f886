// SPDX-License-Identifier: MIT
#include "TStringGridModel.h"

#include <stdexcept>
#include <string>
#include <utility>

// Keeps the texts in one row-major vector and translates between grid coordinates, where row 0 and
// column 0 are fixed, and the view's, which leave those out: grid column 3, row 2 is the item at
// row 1, column 2. A write that changes a text reaches ChangeCell, which signals at once or widens
// the pending runs that the outermost EndUpdate turns into signals. Resize has to come first:
// until then there are no cells and Slot throws for any index.
TStringGridModel::TStringGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void TStringGridModel::Resize(int cols, int rows)
{
    // Checked before anything changes, so a refused size leaves the grid as it was; one of each
    // also guarantees the corner, cells_[0].
    if (cols < 1 || rows < 1)
        throw std::invalid_argument("A grid needs at least one column and one row, got " + std::to_string(cols) +
                                    " x " + std::to_string(rows));
    std::vector<QString> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    // Done while cols_ still gives Slot the old row length: going from 4 columns to 3, cell (1, 2)
    // moves from slot 9 to slot 7. Cells outside the new size are dropped, and added ones start
    // empty.
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
                std::move(cells_[Slot(c, r)]);
    beginResetModel();
    cols_ = cols;
    rows_ = rows;
    cells_ = std::move(cells);
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, cols_ - 2));
    emit cornerChanged(cells_[0]);
}

void TStringGridModel::OutOfRange(int col, int row)
{
    throw std::out_of_range("Grid index out of range (" + std::to_string(col) + ", " + std::to_string(row) + ")");
}

const QString& TStringGridModel::Cell(int col, int row) const
{
    return cells_[Slot(col, row)];
}

void TStringGridModel::ChangeCell(QString& cell, int col, int row, const QString& text)
{
    cell = text;
    if (updating_ > 0) {
        if (row == 0 && col == 0)
            cornerPending_ = true;
        else if (row == 0)
            headingsPending_.Add(col - 1);
        else if (col == 0)
            fixedColumnPending_.Add(row - 1);
        else {
            // Rows and columns widen separately, so the block announced is the rectangle around
            // all changes: items (0, 0) and (5, 3) give 24 cells.
            rowsPending_.Add(row - 1);
            colsPending_.Add(col - 1);
        }
        return;
    }
    if (row == 0 && col == 0)
        emit cornerChanged(text);
    else if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else
        emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1), {Qt::DisplayRole});
}

void TStringGridModel::EndUpdate()
{
    // An EndUpdate with no update open does nothing; an inner one only lowers the count.
    if (updating_ == 0 || --updating_ > 0)
        return;
    // What changed and still lies in the grid (a resize in between may have shrunk it).
    const auto within = [](TRun run, int count) {
        // A run wholly past the new edge comes out empty: 7 to 9 with 5 sections left becomes 7 to
        // 4, which the tests below skip.
        run.last = std::min(run.last, count - 1);
        return run;
    };
    // The runs are emptied before any signal goes out, so a slot that starts another update finds
    // none of these changes still pending.
    const TRun headings = within(std::exchange(headingsPending_, {}), cols_ - 1);
    const TRun fixedColumn = within(std::exchange(fixedColumnPending_, {}), rows_ - 1);
    const TRun rows = within(std::exchange(rowsPending_, {}), rows_ - 1);
    const TRun cols = within(std::exchange(colsPending_, {}), cols_ - 1);
    if (std::exchange(cornerPending_, false))
        emit cornerChanged(cells_[0]);
    if (headings.first <= headings.last)
        emit headerDataChanged(Qt::Horizontal, headings.first, headings.last);
    if (fixedColumn.first <= fixedColumn.last)
        emit headerDataChanged(Qt::Vertical, fixedColumn.first, fixedColumn.last);
    if (rows.first <= rows.last && cols.first <= cols.last)
        emit dataChanged(index(rows.first, cols.first), index(rows.last, cols.last), {Qt::DisplayRole});
}

int TStringGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_ - 1;
}

int TStringGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_ - 1;
}

QVariant TStringGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return Cell(index.column() + 1, index.row() + 1);
}

QVariant TStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (section < 0)
        return {};
    // A section past the end gives an empty value, where Cell would throw.
    if (orientation == Qt::Horizontal)
        return section + 1 < cols_ ? QVariant(Cell(section + 1, 0)) : QVariant();
    return section + 1 < rows_ ? QVariant(Cell(0, section + 1)) : QVariant();
}

Qt::ItemFlags TStringGridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
