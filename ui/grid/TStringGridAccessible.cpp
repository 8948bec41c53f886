// SPDX-License-Identifier: MIT
#include "TStringGridAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>

#include "TStringGrid.h"

namespace {

// Answers Qt's accessibility queries about a grid by number: the table object turns a child number
// into a cell, a header cell or the corner, and turns an object or a screen point back into a
// number. Cells are built on first request, registered with Qt and remembered by id in the table
// object. A cell stores just its grid and model position, so text, place and state are read live
// from the model, headers and selection. Numbers depend on the column count, so the remembered
// cells must be dropped when rows or columns change. A factory, installed once, connects these
// objects to Qt.
QAbstractButton* CornerOf(const TStringGrid* grid)
{
    return grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// Where a child stands among the table's children: with `cols` scrolling columns, child
// (row + 1) * (cols + 1) + (col + 1) is model item (row, col), row -1 being the fixed row and
// col -1 the fixed column; child 0, at (-1, -1), is the corner. Qt's views announce focus and
// selection by that number.
int IndexOf(int row, int col, int cols)
{
    // With 4 scrolling columns, item (1, 2) becomes 2 * 5 + 3 = 13. TGridAccessible::child()
    // undoes this: 13 / 5 - 1 = 1 and 13 % 5 - 1 = 2, so the two formulas must change together.
    return (row + 1) * (cols + 1) + (col + 1);
}

// A fixed or scrolling cell other than the corner.
class TCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The position is fixed for the object's life; it does not follow inserted or removed rows,
    // which is why the table discards its cells on such changes.
    TCellAccessible(TStringGrid* grid, int row, int col) : grid_(grid), row_(row), col_(col) {}

    int Row() const { return row_; }
    int Col() const { return col_; }

    // The QPointer turns null when the grid is destroyed, so a cell still held by Qt reports
    // itself invalid instead of reaching a dead widget.
    bool isValid() const override { return grid_ != nullptr; }
    // A cell has no QObject behind it, so Qt can't find it by object: the table registers it
    // explicitly and keeps its id.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override
    {
        // The row is tested first, but (-1, -1) does not arise here: child() hands out the
        // corner's own object for number 0.
        if (row_ < 0)
            return QAccessible::ColumnHeader;
        return col_ < 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }

    QString text(QAccessible::Text t) const override
    {
        // Just the name is answered; a description, value or other kind of text comes back empty.
        if (t != QAccessible::Name || grid_ == nullptr)
            return {};
        const QAbstractItemModel* model = grid_->model();
        if (row_ < 0)
            return model->headerData(col_, Qt::Horizontal, Qt::DisplayRole).toString();
        if (col_ < 0)
            return model->headerData(row_, Qt::Vertical, Qt::DisplayRole).toString();
        return model->index(row_, col_).data(Qt::AccessibleTextRole).toString();
    }

    QRect rect() const override
    {
        if (grid_ == nullptr)
            return {};
        // A fixed cell is placed by its header: the section gives the position and size along the
        // header, and the header's own height or width gives the other dimension. A column header
        // at screen x 100 with a section starting at 64 and 80 wide gives x 164, width 80. The
        // section position includes scrolling, so it can lie outside the header.
        if (row_ < 0 || col_ < 0) {
            const QHeaderView* header = row_ < 0 ? grid_->horizontalHeader() : grid_->verticalHeader();
            const int section = row_ < 0 ? col_ : row_;
            const QPoint zero = header->mapToGlobal(QPoint(0, 0));
            const int start = header->sectionViewportPosition(section);
            const int size = header->sectionSize(section);
            return row_ < 0 ? QRect(zero.x() + start, zero.y(), size, header->height())
                            : QRect(zero.x(), zero.y() + start, header->width(), size);
        }
        QRect r = grid_->visualRect(grid_->model()->index(row_, col_));
        // visualRect() is relative to the viewport, while accessibility rectangles are in screen
        // coordinates.
        r.translate(grid_->viewport()->mapToGlobal(QPoint(0, 0)));
        return r;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (grid_ == nullptr)
            return s;
        QRect shown = grid_->viewport()->rect();
        // The viewport is moved to screen coordinates because rect() answers in them; the
        // intersection below would be meaningless otherwise.
        shown.translate(grid_->viewport()->mapToGlobal(QPoint(0, 0)));
        // Fixed cells skip this block and keep the default state: neither selectable nor
        // focusable, and not marked invisible when scrolled away.
        if (row_ >= 0 && col_ >= 0) {
            const QModelIndex index = grid_->model()->index(row_, col_);
            if (!shown.intersects(rect()))
                s.invisible = true;
            s.selectable = s.focusable = true;
            s.multiSelectable = true; // a block of cells
            s.selected = grid_->selectionModel()->isSelected(index);
            // Focused means the grid's current cell, whether or not the grid itself has the
            // keyboard focus.
            s.focused = grid_->selectionModel()->currentIndex() == index;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the result is a void pointer, and with two base classes it must point
        // at the cell-interface part of the object.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    // The cell interface, for the scrolling cells and the headers alike, in model coordinates.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // For a cell of the fixed column col_ is -1, so the number is IndexOf(-1, -1) = 0 and its
        // column header is the corner. The null test comes first because Cols() dereferences the
        // grid.
        return row_ < 0 || grid_ == nullptr ? QList<QAccessibleInterface*>()
                                            : QList<QAccessibleInterface*>{Table()->child(IndexOf(-1, col_, Cols()))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        return col_ < 0 || grid_ == nullptr ? QList<QAccessibleInterface*>()
                                            : QList<QAccessibleInterface*>{Table()->child(IndexOf(row_, -1, Cols()))};
    }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Table(); }

private:
    QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(grid_.data()); }
    int Cols() const { return grid_->model()->columnCount(); }

    QPointer<TStringGrid> grid_;
    int row_, col_;
};

// The corner's button, which Qt puts over the corner: the corner cell itself, heading the fixed
// column. Qt disables the button, so that a click selects nothing; the cell is not unavailable.
class TCornerAccessible : public QAccessibleWidget {
public:
    explicit TCornerAccessible(QWidget* corner) : QAccessibleWidget(corner, QAccessible::ColumnHeader) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The base class copies the widget's disabled state, which would have the heading
        // announced as unavailable.
        s.disabled = false;
        s.focusable = false;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// The accessible table itself. It keeps the cells it has made and releases them on destruction or
// when the numbering changes; copying is barred because two copies would release the same ids.
class TGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TGridAccessible(TStringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~TGridAccessible() override { Forget(); }
    TGridAccessible(const TGridAccessible&) = delete;
    TGridAccessible& operator=(const TGridAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The added row and column are the fixed ones: 4 by 4 scrolling cells make 5 * 5 = 25
    // children, corner included.
    int childCount() const override { return (rowCount() + 1) * (columnCount() + 1); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The corner is a real widget, so Qt keeps its accessible object and it stays out of ids_.
        // Without a corner button the result is null.
        if (index == 0)
            return QAccessible::queryAccessibleInterface(CornerOf(Grid()));
        // Asking twice for a number yields the same object, so callers can compare children by
        // pointer.
        if (const auto found = ids_.constFind(index); found != ids_.constEnd())
            return QAccessible::accessibleInterface(found.value());
        const int cols = columnCount();
        auto* cell = new TCellAccessible(Grid(), index / (cols + 1) - 1, index % (cols + 1) - 1);
        // Registration hands the cell to Qt's cache; from then on it is deleted through its id, as
        // Forget() does, and not directly.
        ids_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        // A cell of another grid is refused by comparing its table with this one; its row and
        // column alone would give a plausible but wrong number.
        if (const auto* cell = dynamic_cast<const TCellAccessible*>(child))
            return cell->table() == this ? IndexOf(cell->Row(), cell->Col(), columnCount()) : -1;
        // The null test keeps a child without an object from matching a grid without a corner
        // button.
        if (child->object() != nullptr && child->object() == CornerOf(Grid()))
            return 0;
        // The view's own parts (its viewport, scroll bars, header widgets) are not among the
        // table's children, as in Qt's table.
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at(x, y);
        if (QAccessibleInterface* corner = child(0); corner != nullptr && corner->rect().contains(at))
            return corner; // first: it lies over both headers' ends
        const TStringGrid* grid = Grid();
        const QHeaderView* top = grid->horizontalHeader();
        const QHeaderView* side = grid->verticalHeader();
        if (QRect(top->mapToGlobal(QPoint(0, 0)), top->size()).contains(at)) {
            const int col = top->logicalIndexAt(top->mapFromGlobal(at));
            // A point on the header past its last section gives -1, hence no child.
            return col < 0 ? nullptr : child(IndexOf(-1, col, columnCount()));
        }
        if (QRect(side->mapToGlobal(QPoint(0, 0)), side->size()).contains(at)) {
            const int row = side->logicalIndexAt(side->mapFromGlobal(at));
            return row < 0 ? nullptr : child(IndexOf(row, -1, columnCount()));
        }
        const QModelIndex index = grid->indexAt(grid->viewport()->mapFromGlobal(at));
        return index.isValid() ? child(IndexOf(index.row(), index.column(), columnCount())) : nullptr;
    }

    // The table interface, in model coordinates: the scrolling cells.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // The bounds keep a bad position from naming another cell: with 4 columns, (0, 4) would
        // give 1 * 5 + 5 = 10, which is the fixed cell of row 1.
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return child(IndexOf(row, column, columnCount()));
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override
    {
        return Grid()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int row) const override { return Grid()->model()->headerData(row, Qt::Vertical).toString(); }
    int columnCount() const override { return Grid()->model()->columnCount(); }
    int rowCount() const override { return Grid()->model()->rowCount(); }

    int selectedCellCount() const override
    {
        return static_cast<int>(Grid()->selectionModel()->selectedIndexes().size());
    }
    int selectedColumnCount() const override
    {
        // A column counts when all its rows are selected, so a smaller block gives 0 here though
        // selectedCellCount() is positive.
        return static_cast<int>(Grid()->selectionModel()->selectedColumns().size());
    }
    int selectedRowCount() const override { return static_cast<int>(Grid()->selectionModel()->selectedRows().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        // Each selected cell goes through cellAt(), which creates and remembers the ones not yet
        // asked for.
        for (const QModelIndex& index : Grid()->selectionModel()->selectedIndexes())
            cells.append(cellAt(index.row(), index.column()));
        return cells;
    }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        for (const QModelIndex& index : Grid()->selectionModel()->selectedColumns())
            columns.append(index.column());
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (const QModelIndex& index : Grid()->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    }
    bool isColumnSelected(int column) const override { return Grid()->selectionModel()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return Grid()->selectionModel()->isRowSelected(row); }
    // The grid selects blocks of cells with the mouse and the keys, not whole rows or columns.
    bool selectRow(int) override { return false; }
    // False tells the caller that the request was not carried out; the selection stays as it is.
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // A cell's text is read when asked for; rows or columns that come or go move every
        // child's number, so the children made so far are let go.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
            Forget();
    }

private:
    // The cast holds because Factory() builds this class for a TStringGrid and nothing else.
    TStringGrid* Grid() const { return static_cast<TStringGrid*>(widget()); }

    void Forget()
    {
        for (const QAccessible::Id id : std::as_const(ids_))
            QAccessible::deleteAccessibleInterface(id);
        // The ids are dead after the loop; left in the hash, they would make child() look up
        // deleted cells instead of making new ones.
        ids_.clear();
    }

    // Mutable because child() is const yet fills it on demand.
    mutable QHash<int, QAccessible::Id> ids_; // the cells made so far, by their number
};

// Qt calls this with an object that needs an accessible interface. The type is decided by
// qobject_cast, not by the class name passed in, and null leaves the object to Qt's other
// factories.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* grid = qobject_cast<TStringGrid*>(object))
        return new TGridAccessible(grid);
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        const auto* grid = qobject_cast<const TStringGrid*>(button->parent());
        // Other buttons, even ones placed inside a grid, fail this test and keep their usual
        // accessibility.
        if (grid != nullptr && CornerOf(grid) == button)
            return new TCornerAccessible(button);
    }
    return nullptr;
}

} // namespace

void InstallStringGridAccessibility()
{
    // The static's initializer runs once per process, however many grids are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
