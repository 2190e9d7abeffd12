#pragma once

#include "widgets/TepScheme.h"

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QPointer>

// A panel that paints itself from the store its scheme points at: the store's
// wallpaper tiled from the top-left corner, then the eight frame pieces cut
// from the store's SmBorder strip. Without a scheme, or a scheme without a
// store, it paints as an ordinary panel in Color.
class TepSchemePanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(TepScheme* Scheme READ Scheme WRITE SetScheme)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QPixmap Wallpaper READ Wallpaper WRITE SetWallpaper)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)

public:
    static constexpr QSize DefaultSize{100, 50};
    static constexpr int DefaultBorderWidth = 6;
    // Where the panel's colour comes from: this column of the store's
    // ActiveCaption, on its last row.
    static constexpr int ColorPickX = 110;
    // The frame strip: pieces 6 wide and 5 high side by side, 48 wide in all.
    static constexpr int PieceWidth = 6;
    static constexpr int PieceHeight = 5;

    // With a form (a top-level widget) as parent the panel takes the form's
    // first TepScheme.
    explicit TepSchemePanel(QWidget* Parent = nullptr);

    TepScheme* Scheme() const { return FScheme; }
    void SetScheme(TepScheme* Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& Value);
    // Kept for the form design; painting does not use it.
    const QPixmap& Wallpaper() const { return FWallpaper; }
    void SetWallpaper(const QPixmap& Value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void PickColor();
    void PaintScheme(QPainter& Painter, const TepSchemeStore& Store);

    QPointer<TepScheme> FScheme;
    QColor FColor;
    QPixmap FWallpaper;
    int FBorderWidth = DefaultBorderWidth;
    QMetaObject::Connection SchemeChanged;
    QMetaObject::Connection SchemeDestroyed;
};
