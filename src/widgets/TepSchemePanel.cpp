#include "widgets/TepSchemePanel.h"

#include "widgets/Schemes.h"

#include <QPainter>

namespace {

struct TFramePiece {
    int SourceLeft; // in the SmBorder strip; every piece is PieceWidth x PieceHeight
    enum TRepeat { Once, AlongWidth, AlongHeight } Repeat;
    enum TAnchor { Left, Right, Top, Bottom } Horizontal, Vertical;
};

// In drawing order: edges first, then the corners over their ends.
constexpr TFramePiece FramePieces[] = {
    {6, TFramePiece::AlongWidth, TFramePiece::Left, TFramePiece::Bottom}, // bottom edge
    {36, TFramePiece::AlongHeight, TFramePiece::Left, TFramePiece::Top},  // left edge
    {42, TFramePiece::AlongHeight, TFramePiece::Right, TFramePiece::Top}, // right edge
    {0, TFramePiece::Once, TFramePiece::Left, TFramePiece::Bottom},       // bottom-left corner
    {12, TFramePiece::Once, TFramePiece::Right, TFramePiece::Bottom},     // bottom-right corner
    {24, TFramePiece::AlongWidth, TFramePiece::Left, TFramePiece::Top},   // top edge
    {18, TFramePiece::Once, TFramePiece::Left, TFramePiece::Top},         // top-left corner
    {30, TFramePiece::Once, TFramePiece::Right, TFramePiece::Top},        // top-right corner
};

} // namespace

TepSchemePanel::TepSchemePanel(QWidget* Parent) : QFrame(Parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    resize(DefaultSize);
    SetBorderWidth(DefaultBorderWidth);
    FColor = palette().color(QPalette::Window);
    if (Parent && Parent->isWindow())
        SetScheme(FindScheme(Parent));
}

void TepSchemePanel::SetScheme(TepScheme* Value) {
    disconnect(SchemeChanged);
    disconnect(SchemeDestroyed);
    FScheme = Value;
    if (Value) {
        SchemeChanged =
            connect(Value, &TepScheme::SchemeChanged, this, qOverload<>(&QWidget::update));
        SchemeDestroyed = connect(Value, &QObject::destroyed, this, qOverload<>(&QWidget::update));
        PickColor();
    }
    update();
}

void TepSchemePanel::PickColor() {
    auto const* store = FScheme ? FScheme->SchemeStore() : nullptr;
    if (!store)
        return;
    // An empty ActiveCaption (the usual case) has no such pixel; the colour
    // then stays what it was.
    auto const& caption = store->ActiveCaption();
    auto const y = caption.height() - 1;
    if (ColorPickX < caption.width() && y >= 0)
        FColor = caption.copy(ColorPickX, y, 1, 1).toImage().pixelColor(0, 0);
}

void TepSchemePanel::SetColor(const QColor& Value) {
    FColor = Value;
    update();
}

void TepSchemePanel::SetWallpaper(const QPixmap& Value) {
    FWallpaper = Value;
    update();
}

void TepSchemePanel::SetBorderWidth(int Value) {
    FBorderWidth = Value;
    setContentsMargins(Value, Value, Value, Value);
}

void TepSchemePanel::paintEvent(QPaintEvent* Event) {
    auto const* store = FScheme ? FScheme->SchemeStore() : nullptr;
    if (!store) {
        {
            QPainter painter(this);
            painter.fillRect(rect(), FColor);
        }
        QFrame::paintEvent(Event);
        return;
    }
    QPainter painter(this);
    PaintScheme(painter, *store);
}

void TepSchemePanel::PaintScheme(QPainter& Painter, const TepSchemeStore& Store) {
    auto const W = width();
    auto const H = height();
    auto const& tile = Store.WallPaper();
    if (tile.isNull()) {
        Painter.fillRect(QRect(-1, -1, W + 2, H + 2), FColor);
    } else {
        // Tiles from the top-left corner, column by column; the last row and
        // column overhang the panel. The step is the tile's size on screen: a
        // tile drawn for a dense screen has twice the pixels for the same size.
        auto const w = qRound(tile.deviceIndependentSize().width());
        auto const h = qRound(tile.deviceIndependentSize().height());
        for (int i = 0; i <= W / w; ++i)
            for (int j = 0; j <= H / h; ++j)
                Painter.drawPixmap(i * w, j * h, tile);
    }

    auto const& strip = Store.SmBorder();
    if (strip.isNull())
        return;
    for (auto const& piece : FramePieces) {
        QRect const source(piece.SourceLeft, 0, PieceWidth, PieceHeight);
        auto const x = piece.Horizontal == TFramePiece::Right ? W - PieceWidth : 0;
        auto const y = piece.Vertical == TFramePiece::Bottom ? H - PieceHeight : 0;
        switch (piece.Repeat) {
        case TFramePiece::Once:
            Painter.drawPixmap(QRect(x, y, PieceWidth, PieceHeight), strip, source);
            break;
        case TFramePiece::AlongWidth:
            for (int i = 1; i <= W / PieceWidth; ++i)
                Painter.drawPixmap(QRect(PieceWidth * i, y, PieceWidth, PieceHeight), strip,
                                   source);
            break;
        case TFramePiece::AlongHeight:
            for (int i = 1; i <= H / PieceHeight; ++i)
                Painter.drawPixmap(QRect(x, PieceHeight * i, PieceWidth, PieceHeight), strip,
                                   source);
            break;
        }
    }
}
