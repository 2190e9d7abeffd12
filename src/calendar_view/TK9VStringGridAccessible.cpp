/*
 * Gives each string grid, through a factory installed once, an accessible table whose children are
 * the body cells, numbered row-major from the first row below the header. Cell interfaces are made
 * on first request, registered with Qt and cached by index so a cell keeps its identity; the table
 * deletes them when the child count changes and when it is destroyed. Each cell keeps a guarded
 * grid pointer and its coordinates and asks the grid each time.
 */
#include "calendar_view/TK9VStringGridAccessible.h"

#include "calendar_view/TK9VStringGrid.h"

#include <QWindow>

namespace {
// Qt asks this for each class name in turn; null for any other class lets other factories answer.
QAccessibleInterface* StringGridFactory(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("TK9VStringGrid")) {
        if (auto* grid = qobject_cast<TK9VStringGrid*>(Object))
            return new TK9VStringGridAccessible(grid);
    }
    return nullptr;
}
} // namespace

TK9VStringGridAccessible::TK9VStringGridAccessible(TK9VStringGrid* Grid)
    : QAccessibleWidget(Grid, QAccessible::Table) {}

TK9VStringGridAccessible::~TK9VStringGridAccessible() {
    // Registered interfaces stay in Qt's registry until deleted, so the table removes each cell it
    // created.
    for (QAccessible::Id id : FCellIds) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

void TK9VStringGridAccessible::Install() {
    // A function-local static is initialised once, so the factory is installed once per process.
    static const bool installed = [] {
        QAccessible::installFactory(StringGridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TK9VStringGrid* TK9VStringGridAccessible::Grid() const {
    return static_cast<TK9VStringGrid*>(widget());
}

void* TK9VStringGridAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
}

int TK9VStringGridAccessible::columnCount() const {
    return Grid()->ColCount();
}

int TK9VStringGridAccessible::rowCount() const {
    return Grid()->RowCount() - Grid()->FixedRows();
}

int TK9VStringGridAccessible::childCount() const {
    return columnCount() * rowCount();
}

int TK9VStringGridAccessible::ChildIndexOf(const TK9VStringGrid& Grid, int Col, int Row) {
    // With 7 columns and 1 header row, cell (3, 2) is child (2-1)*7+3 = 10.
    return (Row - Grid.FixedRows()) * Grid.ColCount() + Col;
}

QAccessibleInterface* TK9VStringGridAccessible::child(int Index) const {
    if (Index < 0 || Index >= childCount())
        return nullptr;
    // A changed child count, as after SetFixedRows, means cached ids no longer match cells by
    // index.
    if (FCellIds.size() != static_cast<size_t>(childCount())) {
        // The grid was given other dimensions: its old cells are gone.
        for (QAccessible::Id id : FCellIds) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
        FCellIds.assign(childCount(), 0);
    }
    QAccessible::Id& id = FCellIds[Index];
    if (id == 0) {
        // The inverse of ChildIndexOf: index 10 with 7 columns and 1 header row gives column 3,
        // grid row 2.
        const int col = Index % columnCount();
        const int row = Index / columnCount() + Grid()->FixedRows();
        id = QAccessible::registerAccessibleInterface(
            new TK9VStringGridCellAccessible(Grid(), col, row));
    }
    return QAccessible::accessibleInterface(id);
}

int TK9VStringGridAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    // Only cells already made by child() are found.
    for (size_t i = 0; i < FCellIds.size(); ++i) {
        if (FCellIds[i] != 0 && QAccessible::accessibleInterface(FCellIds[i]) == Child)
            return static_cast<int>(i);
    }
    return -1;
}

QAccessibleInterface* TK9VStringGridAccessible::cellAt(int Row, int Column) const {
    if (Row < 0 || Row >= rowCount() || Column < 0 || Column >= columnCount())
        return nullptr;
    // Row counts table rows below the header, so this is the child index.
    return child(Row * columnCount() + Column);
}

QAccessibleInterface* TK9VStringGridAccessible::childAt(int X, int Y) const {
    TK9VStringGrid* grid = Grid();
    // X and Y are screen coordinates, taken to widget and then client coordinates for CellAt.
    const QPoint client = grid->mapFromGlobal(QPoint(X, Y)) - grid->contentsRect().topLeft();
    const auto cell = grid->CellAt(client);
    if (!cell || cell->second < grid->FixedRows())
        return nullptr;
    return child(ChildIndexOf(*grid, cell->first, cell->second));
}

QAccessibleInterface* TK9VStringGridAccessible::focusChild() const {
    if (!Grid()->hasFocus())
        return nullptr;
    return child(ChildIndexOf(*Grid(), Grid()->Col(), Grid()->Row()));
}

QList<QAccessibleInterface*> TK9VStringGridAccessible::selectedCells() const {
    // Always the current cell, with or without focus.
    return {child(ChildIndexOf(*Grid(), Grid()->Col(), Grid()->Row()))};
}

QString TK9VStringGridAccessible::columnDescription(int Column) const {
    if (Column < 0 || Column >= columnCount() || Grid()->FixedRows() == 0)
        return {};
    // Row 0 is the header; its name goes through the cell-name hook like any cell's.
    return Grid()->CellName(Column, 0);
}

TK9VStringGridCellAccessible::TK9VStringGridCellAccessible(TK9VStringGrid* Grid, int Col, int Row)
    : FGrid(Grid), FCol(Col), FRow(Row) {}

void* TK9VStringGridCellAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool TK9VStringGridCellAccessible::isValid() const {
    // The QPointer becomes null when the grid is destroyed, which every method checks.
    return !FGrid.isNull();
}

QWindow* TK9VStringGridCellAccessible::window() const {
    if (FGrid.isNull())
        return nullptr;
    return FGrid->window()->windowHandle();
}

QAccessibleInterface* TK9VStringGridCellAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(FGrid.data());
}

QString TK9VStringGridCellAccessible::text(QAccessible::Text Type) const {
    if (FGrid.isNull() || Type != QAccessible::Name)
        return {};
    return FGrid->CellName(FCol, FRow);
}

QRect TK9VStringGridCellAccessible::rect() const {
    if (FGrid.isNull())
        return {};
    // Client rectangle to widget, then to the screen coordinates assistive technology expects.
    const QRect local = FGrid->CellRect(FCol, FRow).translated(FGrid->contentsRect().topLeft());
    return QRect(FGrid->mapToGlobal(local.topLeft()), local.size());
}

bool TK9VStringGridCellAccessible::isSelected() const {
    return !FGrid.isNull() && FGrid->Col() == FCol && FGrid->Row() == FRow;
}

int TK9VStringGridCellAccessible::rowIndex() const {
    return FGrid.isNull() ? FRow : FRow - FGrid->FixedRows();
}

QAccessible::State TK9VStringGridCellAccessible::state() const {
    QAccessible::State state;
    if (FGrid.isNull()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    // Focused only while selected and the grid has focus, as the grid draws its focus rectangle.
    state.focused = state.selected && FGrid->hasFocus();
    state.invisible = !FGrid->isVisible();
    return state;
}
