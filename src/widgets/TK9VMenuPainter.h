#pragma once

#include "widgets/TOwnProxyStyle.h"

#include <QColor>
#include <QIcon>

class QMenu;

// The dark menu look shared by the two menu styles: black items with white
// text, a gray bar under the selected item, silver separators and silver
// text for disabled items. Installed as the style of the menus it paints;
// only the menus are drawn differently (their items, their background and a
// 1-pixel frame), everything else is the host's.
class TK9VMenuPainter : public TOwnProxyStyle {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(QColor BarFontColor READ BarFontColor WRITE SetBarFontColor)
    Q_PROPERTY(QColor DisabledFontColor READ DisabledFontColor WRITE SetDisabledFontColor)
    Q_PROPERTY(QColor SeperatorColor READ SeperatorColor WRITE SetSeperatorColor)
    Q_PROPERTY(QColor BarColor READ BarColor WRITE SetBarColor)
    Q_PROPERTY(bool ThickSeperator READ ThickSeperator WRITE SetThickSeperator)
    Q_PROPERTY(bool ShowSelectBar READ ShowSelectBar WRITE SetShowSelectBar)
    Q_PROPERTY(bool LeftStripe READ LeftStripe WRITE SetLeftStripe)
    Q_PROPERTY(QColor FrameColor READ FrameColor WRITE SetFrameColor)

public:
    static constexpr QRgb DefaultBackColor = 0xFF000000;         // black
    static constexpr QRgb DefaultFontColor = 0xFFFFFFFF;         // white
    static constexpr QRgb DefaultBarFontColor = 0xFFFFFFFF;      // white
    static constexpr QRgb DefaultDisabledFontColor = 0xFFC0C0C0; // silver
    static constexpr QRgb DefaultSeperatorColor = 0xFFC0C0C0;    // silver
    static constexpr QRgb DefaultBarColor = 0xFF808080;          // gray
    // Mid gray parts a black menu from the black main window and from a
    // light desktop alike.
    static constexpr QRgb DefaultFrameColor = 0xFF808080;
    static constexpr int FrameWidth = 1;  // the menu's outer edge
    static constexpr int FrameMargin = 1; // back colour between the edge and the items, so
                                          // that a selection bar of the edge's colour keeps
                                          // its outline
    static constexpr int StripeWidth = 4; // left of every item, left unpainted
    static constexpr int ImageWidth = 22; // room for an item's image
    static constexpr int TextIndent = 4;  // between the item's left edge and text or image
    static constexpr int TextTop = 1;     // text and image below the item's top
    static constexpr int ImageSize = 16;  // the images are 16 x 16
    static constexpr char SeparatorCaption[] = "-";

    QColor BackColor() const { return FBackColor; }
    void SetBackColor(const QColor& Value) { FBackColor = Value; }
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor& Value) { FFontColor = Value; }
    QColor BarFontColor() const { return FBarFontColor; }
    void SetBarFontColor(const QColor& Value) { FBarFontColor = Value; }
    QColor DisabledFontColor() const { return FDisabledFontColor; }
    void SetDisabledFontColor(const QColor& Value) { FDisabledFontColor = Value; }
    QColor SeperatorColor() const { return FSeperatorColor; }
    void SetSeperatorColor(const QColor& Value) { FSeperatorColor = Value; }
    QColor BarColor() const { return FBarColor; }
    void SetBarColor(const QColor& Value) { FBarColor = Value; }
    bool ThickSeperator() const { return FThickSeperator; }
    void SetThickSeperator(bool Value) { FThickSeperator = Value; }
    bool ShowSelectBar() const { return FShowSelectBar; }
    void SetShowSelectBar(bool Value) { FShowSelectBar = Value; }
    bool LeftStripe() const { return FLeftStripe; }
    void SetLeftStripe(bool Value) { FLeftStripe = Value; }
    QColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(const QColor& Value) { FFrameColor = Value; }

    // The item painter. A separator comes as a disabled item with the
    // caption "-"; "&" characters are dropped from the caption and the
    // image, when there is one, is drawn last.
    // Right to left the item is drawn as its mirror image.
    void PaintItem(QPainter& Painter, QRect R, const QString& Caption, const QIcon& Image,
                   bool Selected, bool Disabled, const QFont& Font,
                   Qt::LayoutDirection Direction = Qt::LeftToRight) const;

    // Styles Menu and every menu below it.
    void AttachMenu(QMenu* Menu);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

protected:
    explicit TK9VMenuPainter(QObject* Owner);

private:
    void DrawCaption(QPainter& Painter, const QRect& R, const QString& Text, const QColor& Color,
                     const QColor& Background, const QFont& Font, int Left, const QRect& Item,
                     bool RightToLeft) const;

    QColor FBackColor{DefaultBackColor};
    QColor FFontColor{DefaultFontColor};
    QColor FBarFontColor{DefaultBarFontColor};
    QColor FDisabledFontColor{DefaultDisabledFontColor};
    QColor FSeperatorColor{DefaultSeperatorColor};
    QColor FBarColor{DefaultBarColor};
    bool FThickSeperator = false;
    bool FShowSelectBar = true;
    bool FLeftStripe = true;
    QColor FFrameColor{DefaultFrameColor};
};
