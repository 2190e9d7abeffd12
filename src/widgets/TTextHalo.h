#pragma once

#include <QColor>
#include <QGraphicsEffect>

class QLabel;

// A dark halo around light text on a busy picture: every drawn pixel of the
// widget gets a ring of HaloColor HaloRadius pixels wide behind it, so the
// text reads against the halo wherever the picture behind it is light, while
// the picture stays visible between the lines and words. For widgets whose
// own background is transparent (a label over a scheme panel).
// While the label shows no text it draws as it would without the halo.
class TTextHalo : public QGraphicsEffect {
    Q_OBJECT

public:
    static constexpr int HaloRadius = 2;          // beyond the glyphs' one-pixel soft edge
    static constexpr QRgb HaloColor = 0xE0000000; // black, the picture faintly through

    // Owned by the label it rings; the label still takes it with setGraphicsEffect.
    explicit TTextHalo(QLabel* Label);

    QRectF boundingRectFor(const QRectF& Rect) const override;

protected:
    void draw(QPainter* Painter) override;

private:
    QLabel* FLabel;
};
