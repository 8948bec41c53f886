// SPDX-License-Identifier: MIT
// A grid of texts addressed as (column, row), with row 0 and column 0 fixed: drawn as header
// cells that never scroll. The fixed row is the view's column header, the fixed column its row
// header and cell (0, 0) the corner; the other cells scroll. Cells are not editable; a block of
// cells can be selected and the scrolling columns widened or narrowed by dragging.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QTableView>

#include "TStringGridModel.h"

class QAction;
class QContextMenuEvent;
class QKeyEvent;
class TStringGridHeader;

class TStringGrid : public QTableView {
    Q_OBJECT
    // uic writes a stored property through "set" and the property's name (setColCount, ...):
    // it dictates the write accessors' lower-case names of the four properties below. ColWidths
    // is stored as a dynamic property (stdset="0"), written through the meta-object, so its
    // accessors keep the grid's own names.
    Q_PROPERTY(int ColCount READ ColCount WRITE setColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE setRowCount)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE setDefaultRowHeight)
    Q_PROPERTY(QString ColWidths READ ColWidthsText WRITE SetColWidthsText)

public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int ColCount() const;
    int RowCount() const;
    void setColCount(int count);
    void setRowCount(int count);

    // The text of cell (col, row); reading or writing outside the grid throws std::out_of_range.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text) { model_->SetCell(col, row, text); }
    // Many cells written at once repaint once: see TStringGridUpdate.
    void BeginUpdate() { model_->BeginUpdate(); }
    void EndUpdate() { model_->EndUpdate(); }

    int DefaultColWidth() const { return defaultColWidth_; }
    void setDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int height);

    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    // All widths at once, as a comma-separated list from column 0 on (how the layout stores them).
    QString ColWidthsText() const;
    void SetColWidthsText(const QString& widths);

    // The selected block as tab-separated lines, for pasting into a spreadsheet. The fixed
    // row's texts head it when the block spans every scrolling row, and the fixed column's
    // texts lead each line when it spans every scrolling column. Empty rows at the block's end
    // are left out. With nothing selected, the current cell.
    QString SelectedText() const;
    // Puts SelectedText() on the clipboard (Ctrl+C, or "Copiar" in the context menu).
    void CopySelection() const;
    // Adds a window's action to the context menu, after "Copiar".
    void AddContextMenuAction(QAction* acao);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The grid's lines over the cells that Qt has drawn, in the part of the viewport repainted.
    void DrawGridLines(const QRegion& region);

    void ShowCorner();

    TStringGridModel* model_;
    TStringGridHeader* fixedRow_; // row 0
    TStringGridHeader* fixedCol_; // column 0
    int fixedColWidth_ = 64;      // the fixed column's width, which is the row header's
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    QList<QPointer<QAction>> acoesDoMenu_;
};

// Holds a grid's repaints back while it lives, for a block of cells written together; they go
// out when it ends, however it ends (and not at all if the grid has gone first).
class TStringGridUpdate {
public:
    explicit TStringGridUpdate(TStringGrid* grid) : grid_(grid) { grid_->BeginUpdate(); }
    ~TStringGridUpdate()
    {
        if (grid_ != nullptr)
            grid_->EndUpdate();
    }
    TStringGridUpdate(const TStringGridUpdate&) = delete;
    TStringGridUpdate& operator=(const TStringGridUpdate&) = delete;

private:
    QPointer<TStringGrid> grid_;
};
