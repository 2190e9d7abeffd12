#pragma once

#include "widgets/TK9VAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

class TK9VStringGrid;

// The string grid as assistive technology sees it: a table of the rows
// below the header, the header texts as column descriptions, one cell per
// grid cell named by the grid's cell-name hook, and the current cell as the
// selected one, focused while the grid has the keyboard focus. An owner-drawn
// grid is a blank picture to a screen reader without this.
class TK9VStringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TK9VStringGridAccessible(TK9VStringGrid* Grid);
    ~TK9VStringGridAccessible() override;

    // Lets Qt build this interface for every string grid; does nothing the
    // second time.
    static void Install();

    void* interface_cast(QAccessible::InterfaceType Type) override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override;
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int Column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Exactly one cell is ever selected: whole rows and columns cannot be.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The child index of a body cell (grid row below the header).
    static int ChildIndexOf(const TK9VStringGrid& Grid, int Col, int Row);

private:
    TK9VStringGrid* Grid() const;

    // Cell interfaces are made when first asked for and kept, so that the
    // same cell keeps its identity for the screen reader while the grid lives.
    mutable std::vector<QAccessible::Id> FCellIds;
};

// One cell of the grid; it holds no text of its own and asks the grid each
// time, so that it follows the page the grid shows.
class TK9VStringGridCellAccessible : public TK9VLeafAccessible,
                                     public QAccessibleTableCellInterface {
public:
    TK9VStringGridCellAccessible(TK9VStringGrid* Grid, int Col, int Row);

    void* interface_cast(QAccessible::InterfaceType Type) override;
    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text Type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FCol; }
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TK9VStringGrid> FGrid;
    int FCol;
    int FRow;
};
