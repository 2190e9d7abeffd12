#pragma once

#include <QColor>
#include <QGraphicsEffect>

// A dark halo around light text on a busy picture: every drawn pixel of the
// widget gets a ring of HaloColor HaloRadius pixels wide behind it, so the
// text reads against the halo wherever the picture behind it is light, while
// the picture stays visible between the lines and words. For widgets whose
// own background is transparent (a label over a scheme panel).
class TTextHalo : public QGraphicsEffect {
    Q_OBJECT

public:
    static constexpr int HaloRadius = 2;          // beyond the glyphs' one-pixel soft edge
    static constexpr QRgb HaloColor = 0xE0000000; // black, the picture faintly through

    explicit TTextHalo(QObject* Parent = nullptr);

    QRectF boundingRectFor(const QRectF& Rect) const override;

protected:
    void draw(QPainter* Painter) override;
};
