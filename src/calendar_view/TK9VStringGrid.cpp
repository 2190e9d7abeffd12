/*
 * A text grid widget that keeps its cells in one row-major vector and sums its geometry from
 * column widths, row heights and one grid-line width, mirrored right to left. Painting fills the
 * grid-line colour under all cells and lets each cell cover its own rectangle, so the lines are
 * the gaps between cells. Every change of the current cell, by click, key or owner, goes through
 * MoveCurrent, which asks the select-cell hook, repaints the old and new cells and tells assistive
 * technology.
 */
#include "calendar_view/TK9VStringGrid.h"

#include "calendar_view/TK9VStringGridAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

namespace {
constexpr int CellTextIndent = 2; // default text at left + 2, top + 2
} // namespace

// The width and height vectors start from the default sizes, which are declared before them and so
// already set; the size check runs only after all vectors are built.
TK9VStringGrid::TK9VStringGrid(int ColCount, int RowCount, QWidget* parent)
    : QFrame(parent), FColCount(ColCount), FRowCount(RowCount),
      FColWidths(ColCount, FDefaultColWidth), FRowHeights(RowCount, FDefaultRowHeight),
      FCells(ColCount * RowCount) {
    // Row 0 is the header by default and the current row starts at 1, so that row must exist.
    if (ColCount < 1 || RowCount < 2)
        throw std::invalid_argument("TK9VStringGrid: needs a column and a row below the header");
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken); // 2 pixels, like a 3-D client edge
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    TK9VStringGridAccessible::Install();
}

// Row-major: with 3 columns, cell (2, 1) is at 1*3+2 = 5. Cell, SetCell and CellRect rely on this
// throw for their bounds.
int TK9VStringGrid::Index(int Col, int Row) const {
    if (Col < 0 || Col >= FColCount || Row < 0 || Row >= FRowCount)
        throw std::out_of_range("TK9VStringGrid: cell outside the grid");
    return Row * FColCount + Col;
}

// Zero means no header; one body row must remain. A current row inside the new header moves down
// without asking the select-cell hook or telling assistive technology.
void TK9VStringGrid::SetFixedRows(int Value) {
    if (Value < 0 || Value >= FRowCount)
        throw std::out_of_range("TK9VStringGrid: a row below the header must remain");
    FFixedRows = Value;
    if (FRow < FFixedRows)
        FRow = FFixedRows;
    update();
}

void TK9VStringGrid::SetDefaultColWidth(int Value) {
    FDefaultColWidth = Value;
    FColWidths.assign(FColCount, Value);
    updateGeometry();
    update();
}

void TK9VStringGrid::SetDefaultRowHeight(int Value) {
    FDefaultRowHeight = Value;
    // Overwrites every height set by SetRowHeight, so single rows must be set afterwards.
    FRowHeights.assign(FRowCount, Value);
    updateGeometry();
    update();
}

void TK9VStringGrid::SetRowHeight(int Row, int Value) {
    // at() throws std::out_of_range for a row outside the grid, before anything is repainted.
    FRowHeights.at(Row) = Value;
    updateGeometry();
    update();
}

void TK9VStringGrid::SetGridLineWidth(int Value) {
    FGridLineWidth = Value;
    updateGeometry();
    update();
}

void TK9VStringGrid::SetCell(int Col, int Row, const QString& Text) {
    QString& cell = FCells[Index(Col, Row)];
    // Unchanged text costs no repaint and no accessibility event.
    if (cell == Text)
        return;
    cell = Text;
    UpdateCell(Col, Row);
    // Header cells are not table children (ChildIndexOf gives them a negative index), so only body
    // cells announce a new name.
    if (Row >= FFixedRows && QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        renamed.setChild(TK9VStringGridAccessible::ChildIndexOf(*this, Col, Row));
        QAccessible::updateAccessibility(&renamed);
    }
}

void TK9VStringGrid::SetCol(int Value) {
    if (Value != FCol)
        MoveCurrent(Value, FRow);
}

void TK9VStringGrid::SetRow(int Value) {
    if (Value != FRow)
        MoveCurrent(FCol, Value);
}

bool TK9VStringGrid::MoveCurrent(int Col, int Row) {
    if (Col < 0 || Col >= FColCount || Row < FFixedRows || Row >= FRowCount)
        return false;
    // The hook is asked before any state changes, so a refusal leaves the grid as it was.
    if (FOnSelectCell && !FOnSelectCell(Col, Row))
        return false;
    // The old cell is invalidated before FCol and FRow change, so both cells repaint; a move to
    // the same cell still repaints and announces it.
    UpdateCell(FCol, FRow);
    FCol = Col;
    FRow = Row;
    UpdateCell(FCol, FRow);
    AnnounceCurrent();
    return true;
}

void TK9VStringGrid::AnnounceCurrent() {
    if (!QAccessible::isActive())
        return;
    const int child = TK9VStringGridAccessible::ChildIndexOf(*this, FCol, FRow);
    // A screen reader speaks the cell that takes the focus; selection tells
    // it which cell the table now has chosen.
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(child);
    QAccessible::updateAccessibility(&selection);
    // Focus is announced only while the grid has it, matching focusChild, which reports no cell
    // otherwise.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
}

// Each column before Col adds its width and one grid line: two 64-pixel columns with line width 1
// put column 2 at 130.
int TK9VStringGrid::ColLeft(int Col) const {
    int left = 0;
    for (int c = 0; c < Col; ++c)
        left += FColWidths[c] + FGridLineWidth;
    return left;
}

int TK9VStringGrid::RowTop(int Row) const {
    int top = 0;
    for (int r = 0; r < Row; ++r)
        top += FRowHeights[r] + FGridLineWidth;
    return top;
}

int TK9VStringGrid::CellsWidth() const {
    return ColLeft(FColCount);
}

int TK9VStringGrid::CellsHeight() const {
    return RowTop(FRowCount);
}

QRect TK9VStringGrid::CellRect(int Col, int Row) const {
    // Called only for its bounds check. Right to left with three 64-pixel columns and line width
    // 1, CellsWidth is 195, so column 0 starts at 195-1-0-64 = 130, where column 2 starts left to
    // right.
    Index(Col, Row);
    // Right to left the first column stands at the right: the cells are
    // mirrored within the width they take.
    auto const left = layoutDirection() == Qt::RightToLeft
                          ? CellsWidth() - FGridLineWidth - ColLeft(Col) - FColWidths[Col]
                          : ColLeft(Col);
    return {left, RowTop(Row), FColWidths[Col], FRowHeights[Row]};
}

// A linear search; points on grid lines or past the cells match nothing, while header cells do
// match and callers decide what to do with them.
std::optional<std::pair<int, int>> TK9VStringGrid::CellAt(const QPoint& ClientPoint) const {
    for (int r = 0; r < FRowCount; ++r) {
        for (int c = 0; c < FColCount; ++c) {
            if (CellRect(c, r).contains(ClientPoint))
                return std::pair{c, r};
        }
    }
    return std::nullopt;
}

QSize TK9VStringGrid::sizeHint() const {
    return {CellsWidth() + 2 * frameWidth(), CellsHeight() + 2 * frameWidth()};
}

void TK9VStringGrid::UpdateCell(int Col, int Row) {
    // CellRect is in client coordinates; update() takes widget coordinates, which place the client
    // area at contentsRect's top left, inside the frame.
    update(CellRect(Col, Row).translated(contentsRect().topLeft()));
}

void TK9VStringGrid::DrawDefaultCell(QPainter& Canvas, int Col, int Row, const QRect& Rect,
                                     TGridDrawState State) const {
    const QPalette& colours = palette();
    QColor textColour = colours.color(QPalette::Text);
    if (State.Fixed) {
        Canvas.fillRect(Rect, colours.color(QPalette::Button));
        // Raised header cells: light top and left edge, dark bottom and right.
        Canvas.fillRect(QRect(Rect.left(), Rect.top(), Rect.width(), 1),
                        colours.color(QPalette::Light));
        Canvas.fillRect(QRect(Rect.left(), Rect.top(), 1, Rect.height()),
                        colours.color(QPalette::Light));
        Canvas.fillRect(QRect(Rect.left(), Rect.bottom(), Rect.width(), 1),
                        colours.color(QPalette::Dark));
        Canvas.fillRect(QRect(Rect.right(), Rect.top(), 1, Rect.height()),
                        colours.color(QPalette::Dark));
        textColour = colours.color(QPalette::ButtonText);
    } else if (State.Selected && !State.Focused) {
        // The current cell of a grid without focus shows the selection colour;
        // with focus it shows the focus rectangle instead.
        Canvas.fillRect(Rect, colours.color(QPalette::Highlight));
        textColour = colours.color(QPalette::HighlightedText);
    } else {
        Canvas.fillRect(Rect, colours.color(QPalette::Base));
    }
    // Indexed without Index's check; the caller here passes only cells in range.
    const QString& text = FCells[Row * FColCount + Col];
    if (text.isEmpty())
        return;
    Canvas.setFont(font());
    Canvas.setPen(textColour);
    // Right to left the text starts at the right: the indent goes there, or
    // the text's first letter merges into the cell's edge (an alef reads as
    // the border line). The grid's direction, not the painter's, which
    // starts as the application's.
    auto const rtl = layoutDirection() == Qt::RightToLeft;
    Canvas.setLayoutDirection(layoutDirection());
    // The rectangle loses the indent at one end only, the end where the text aligns: the left for
    // left to right, the right for right to left.
    Canvas.drawText(QRect(Rect.left() + (rtl ? 0 : CellTextIndent), Rect.top() + CellTextIndent,
                          Rect.width() - CellTextIndent, Rect.height() - CellTextIndent),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void TK9VStringGrid::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    drawFrame(&canvas);
    const QRect client = contentsRect();
    // From here the painter works in client coordinates, as CellRect and the hooks do, and the
    // clip keeps all drawing off the frame.
    canvas.translate(client.topLeft());
    canvas.setClipRect(QRect(QPoint(0, 0), client.size()));

    // Beyond the cells lies the plain window colour; between them the lines.
    canvas.fillRect(QRect(QPoint(0, 0), client.size()), palette().color(QPalette::Base));
    canvas.fillRect(QRect(0, 0, CellsWidth(), CellsHeight()), QColor(GridLineColor));

    for (int r = 0; r < FRowCount; ++r) {
        for (int c = 0; c < FColCount; ++c) {
            const QRect rect = CellRect(c, r);
            TGridDrawState state;
            state.Fixed = r < FFixedRows;
            state.Selected = !state.Fixed && c == FCol && r == FRow;
            state.Focused = state.Selected && hasFocus();
            canvas.save();
            // Each cell is clipped to its own rectangle, so neither the default look nor the hook
            // can paint over grid lines or neighbours.
            canvas.setClipRect(rect, Qt::IntersectClip);
            // Header cells always get the default look; body cells get it unless the owner draws
            // them and a draw-cell hook is set.
            if (state.Fixed || !FOwnerDrawsCells || !FOnDrawCell)
                DrawDefaultCell(canvas, c, r, rect, state);
            if (FOnDrawCell)
                FOnDrawCell(canvas, c, r, rect, state);
            canvas.restore();
            // Drawn after the clip is restored, so the focus rectangle lies over whatever the hook
            // painted.
            if (state.Focused) {
                canvas.save();
                canvas.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
                canvas.setBrush(Qt::NoBrush);
                // Shrunk by one so the right and bottom edges of the one-pixel pen fall inside the
                // cell.
                canvas.drawRect(rect.adjusted(0, 0, -1, -1));
                canvas.restore();
            }
        }
    }
    if (FOnPaintOver) {
        canvas.save();
        FOnPaintOver(canvas);
        canvas.restore();
    }
}

void TK9VStringGrid::mousePressEvent(QMouseEvent* event) {
    QFrame::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Subtracting the frame offset turns the widget position into the client point CellAt expects;
    // a header cell is then refused by MoveCurrent.
    const auto cell = CellAt(event->position().toPoint() - contentsRect().topLeft());
    // A click on the current cell asks the hook again: the owner reports the
    // cell anew, which matters when it was first reported before being painted.
    if (cell)
        MoveCurrent(cell->first, cell->second);
}

QString TK9VStringGrid::CellName(int Col, int Row) const {
    if (FOnCellName)
        return FOnCellName(Col, Row);
    return Cell(Col, Row);
}

void TK9VStringGrid::keyPressEvent(QKeyEvent* event) {
    // A key the hook handles is accepted and not processed further.
    if (FOnKeyDown && FOnKeyDown(*event)) {
        event->accept();
        return;
    }
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    int col = FCol;
    int row = FRow;
    // The arrow keys move the way they point on the screen.
    auto const rightToLeft = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Left:
        col = rightToLeft ? std::min(FColCount - 1, col + 1) : std::max(0, col - 1);
        break;
    case Qt::Key_Right:
        col = rightToLeft ? std::max(0, col - 1) : std::min(FColCount - 1, col + 1);
        break;
    case Qt::Key_Up:
        row = std::max(FFixedRows, row - 1);
        break;
    case Qt::Key_Down:
        row = std::min(FRowCount - 1, row + 1);
        break;
    case Qt::Key_Home:
        col = 0;
        if (control)
            row = FFixedRows;
        break;
    case Qt::Key_End:
        col = FColCount - 1;
        if (control)
            row = FRowCount - 1;
        break;
    case Qt::Key_PageUp:
        row = FFixedRows;
        break;
    case Qt::Key_PageDown:
        row = FRowCount - 1;
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key that leaves the cell unchanged asks no hook; a refused move leaves the grid where it
    // was.
    if (col != FCol || row != FRow)
        MoveCurrent(col, row);
}

void TK9VStringGrid::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // The current cell looks different with focus (focus rectangle) and without (selection
    // colour), so it is repainted; gaining focus also re-announces it.
    UpdateCell(FCol, FRow);
    AnnounceCurrent();
}

void TK9VStringGrid::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    UpdateCell(FCol, FRow);
}
