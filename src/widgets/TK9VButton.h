#pragma once

#include <QColor>
#include <QPushButton>

// A push button that paints itself: flat on black with a thin outline at rest,
// a raised 3D frame while the pointer is over it, sunken while pressed with the
// pointer inside. The keyboard focus shows as a dotted rectangle inside the
// outline; Space and Enter press the focused button. Every button of the
// program's dark windows is one of these.
class TK9VButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(QColor BorderColorHighl READ BorderColorHighl WRITE SetBorderColorHighl)
    Q_PROPERTY(QColor BorderColorShadw READ BorderColorShadw WRITE SetBorderColorShadw)
    Q_PROPERTY(QColor HighlightColor READ HighlightColor WRITE SetHighlightColor)
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)

public:
    static constexpr QRgb DefaultBorderColor = 0xFFC0C0C0;      // silver
    static constexpr QRgb DefaultBorderColorHighl = 0xFFFFFFFF; // white
    static constexpr QRgb DefaultBorderColorShadw = 0xFF808080; // gray
    static constexpr QRgb DefaultHighlightColor = 0xFFFFFFFF;   // white
    static constexpr QRgb CaptionColor = 0xFFC0C0C0;            // silver, enabled at rest
    static constexpr QRgb DisabledCaptionColor = 0xFF808080;    // gray
    static constexpr QRgb FaceColor = 0xFF000000;               // black

    explicit TK9VButton(QWidget* parent = nullptr);

    QColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(const QColor& Value);
    QColor BorderColorHighl() const { return FBorderColorHighl; }
    void SetBorderColorHighl(const QColor& Value);
    QColor BorderColorShadw() const { return FBorderColorShadw; }
    void SetBorderColorShadw(const QColor& Value);
    QColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(const QColor& Value);
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value);

    // The result a click hands to the dialog that holds the button (0: none).
    // A non-zero value ends the enclosing QDialog with QDialog::done(value).
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }

    // Whether the pointer is over the button as far as its own tracking knows.
    bool MouseInside() const { return FMouseInside; }

signals:
    void OnMouseEnter(QObject* Sender);
    void OnMouseExit(QObject* Sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DrawFrame(QPainter& Painter, const QRect& R, const QColor& TopLeft,
                   const QColor& BottomRight) const;
    void EndDialog();
    // Drops the hot look; the pointer is no longer over an enabled button.
    void ClearHot();
    // Whether the pointer really stands over the button now.
    bool PointerOver() const;

    QColor FBorderColor{DefaultBorderColor};
    QColor FBorderColorHighl{DefaultBorderColorHighl};
    QColor FBorderColorShadw{DefaultBorderColorShadw};
    QColor FHighlightColor{DefaultHighlightColor};
    bool FHotTrack = true;
    int FModalResult = 0;
    bool FMouseInside = false;
};
