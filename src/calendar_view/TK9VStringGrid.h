#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QPainter;

// What the grid knows about a cell it is about to draw.
struct TGridDrawState {
    bool Selected = false; // the current cell; only one cell is ever selected
    bool Focused = false;  // the current cell while the grid has the keyboard focus
    bool Fixed = false;    // a header cell
};

// A grid of text cells with a fixed header row, in the manner of a string
// grid: cells of fixed pixel sizes separated by grid lines of a set width,
// one current cell moved by clicks, arrow keys or the owner, and hooks for
// the owner. The select-cell hook is asked before every move, by the user or
// the owner, and may refuse it; the draw-cell hook paints over each cell's
// default look, or alone where the owner draws the cells below the header.
class TK9VStringGrid : public QFrame {
    Q_OBJECT

public:
    using TSelectCellEvent = std::function<bool(int Col, int Row)>;
    using TDrawCellEvent = std::function<void(QPainter& Canvas, int Col, int Row, const QRect& Rect,
                                              TGridDrawState State)>;
    // Paints over the whole client area after the cells, in client coordinates.
    using TPaintOverEvent = std::function<void(QPainter& Canvas)>;
    // Sees every key first; true when it dealt with the key, which the grid
    // then leaves alone.
    using TKeyDownEvent = std::function<bool(QKeyEvent& Event)>;
    // What a cell says to assistive technology (a screen reader).
    using TCellNameEvent = std::function<QString(int Col, int Row)>;

    static constexpr QRgb GridLineColor = 0xFFC0C0C0; // silver
    static constexpr int FrameWidth = 2;              // the sunken 3-D border

    TK9VStringGrid(int ColCount, int RowCount, QWidget* parent = nullptr);

    int ColCount() const { return FColCount; }
    int RowCount() const { return FRowCount; }
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);

    // Gives every column this width.
    void SetDefaultColWidth(int Value);
    // Gives every row this height; set single rows afterwards.
    void SetDefaultRowHeight(int Value);
    void SetRowHeight(int Row, int Value);
    void SetGridLineWidth(int Value);

    QString Cell(int Col, int Row) const { return FCells.at(Index(Col, Row)); }
    void SetCell(int Col, int Row, const QString& Text);

    int Col() const { return FCol; }
    int Row() const { return FRow; }
    // Each changes one coordinate through the select-cell hook; setting the
    // value the grid already has does nothing.
    void SetCol(int Value);
    void SetRow(int Value);
    // Asks the select-cell hook once and moves if it allows; false when the
    // cell is a header cell, out of range or refused.
    bool MoveCurrent(int Col, int Row);

    // A cell's rectangle in client coordinates (inside the 3-D border).
    QRect CellRect(int Col, int Row) const;
    // The cell under a client point; nullopt over grid lines and empty space.
    std::optional<std::pair<int, int>> CellAt(const QPoint& ClientPoint) const;

    void SetOnSelectCell(TSelectCellEvent Event) { FOnSelectCell = std::move(Event); }
    void SetOnDrawCell(TDrawCellEvent Event) { FOnDrawCell = std::move(Event); }
    // The draw-cell hook paints every cell below the header whole (fill and
    // text): the grid then draws only its header cells, so that no text is
    // laid out twice, once for a look the hook paints over.
    void SetOwnerDrawsCells(bool Value) { FOwnerDrawsCells = Value; }
    void SetOnPaintOver(TPaintOverEvent Event) { FOnPaintOver = std::move(Event); }
    void SetOnKeyDown(TKeyDownEvent Event) { FOnKeyDown = std::move(Event); }
    void SetOnCellName(TCellNameEvent Event) { FOnCellName = std::move(Event); }
    // The hook's answer, else the cell's text.
    QString CellName(int Col, int Row) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int Index(int Col, int Row) const;
    int ColLeft(int Col) const;
    int RowTop(int Row) const;
    int CellsWidth() const;
    int CellsHeight() const;
    void DrawDefaultCell(QPainter& Canvas, int Col, int Row, const QRect& Rect,
                         TGridDrawState State) const;
    void UpdateCell(int Col, int Row);
    // Tells assistive technology which cell is current now.
    void AnnounceCurrent();

    int FColCount;
    int FRowCount;
    int FFixedRows = 1;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    int FGridLineWidth = 1;
    bool FOwnerDrawsCells = false;
    std::vector<int> FColWidths;
    std::vector<int> FRowHeights;
    std::vector<QString> FCells;
    int FCol = 0;
    int FRow = 1;
    TSelectCellEvent FOnSelectCell;
    TDrawCellEvent FOnDrawCell;
    TPaintOverEvent FOnPaintOver;
    TKeyDownEvent FOnKeyDown;
    TCellNameEvent FOnCellName;
};
