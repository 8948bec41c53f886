// SPDX-License-Identifier: MIT
// The texts of a TStringGrid, all rows and columns, fixed ones included. The view sees the
// scrolling cells as its items and row 0 and column 0 as its header sections.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <algorithm>
#include <vector>

class TStringGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TStringGridModel(QObject* parent = nullptr);

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    void Resize(int cols, int rows);

    const QString& Cell(int col, int row) const;
    // Inline, for the same reason as Slot: most writes leave a cell as it was.
    void SetCell(int col, int row, const QString& text)
    {
        QString& cell = cells_[Slot(col, row)];
        if (text.isEmpty() ? cell.isEmpty() : cell == text)
            return;
        ChangeCell(cell, col, row, text);
    }

    // Between these, changed cells are noted rather than announced one by one; the last EndUpdate
    // announces them all at once, as one block of cells and one run of each header's sections.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void cornerChanged(const QString& text);

private:
    // Inline: a window clears every cell of its grid whenever it is shown.
    std::size_t Slot(int col, int row) const
    {
        if (col < 0 || col >= cols_ || row < 0 || row >= rows_) [[unlikely]]
            OutOfRange(col, row);
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
    }
    [[noreturn]] static void OutOfRange(int col, int row);
    // Writes the cell (col, row), found already, and announces the change or notes it.
    void ChangeCell(QString& cell, int col, int row, const QString& text);

    // The sections or cells changed while updating, as first and last; first > last when none.
    struct TRun {
        int first = 1, last = 0;
        void Add(int i)
        {
            first = first > last ? i : std::min(first, i);
            last = std::max(last, i);
        }
    };

    int cols_ = 0;
    int rows_ = 0;
    int updating_ = 0;
    bool cornerPending_ = false;
    TRun headingsPending_, fixedColumnPending_, rowsPending_, colsPending_;
    std::vector<QString> cells_; // row by row
};
