#include "DrawAppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// The picture is designed on a 16-pixel grid and scaled by whole pixels.
constexpr double DesignSize = 16.0;

const QColor PageColor(252, 248, 236); // cream paper
const QColor HeaderColor(46, 125, 50); // the leaf green of the default scheme
const QColor HeaderShade(27, 94, 32);  // its lower edge
const QColor OutlineColor(40, 48, 64); // reads on light and dark panels alike
const QColor RingColor(88, 96, 112);
const QColor MoonColor(28, 52, 120); // night blue, strong on cream
const QColor StarColor(214, 150, 20);

// Sizes from which the finer parts stay sharp; below RoundFromSize a rounded
// corner is one missing pixel, drawn as such.
constexpr int RoundFromSize = 32;
constexpr int StarFromSize = 48;
constexpr int HeaderShadeFromSize = 48;
// Below this size the crescent is placed pixel by pixel: a drawn circle of
// three pixels' radius comes out as a grey smudge.
constexpr int DrawnMoonFromSize = 22;

// The crescent of the 16-pixel icon: '#' moon, '+' half-covered edge pixel.
// clang-format off
constexpr std::array<const char*, 7> SmallCrescent = {
    "..+##.",
    ".###+.",
    "###...",
    "###...",
    "###...",
    ".###+.",
    "..+##.",
};
// clang-format on

int Px(double DesignUnits, double Unit) {
    return static_cast<int>(std::lround(DesignUnits * Unit));
}

QPainterPath Crescent(QPointF Centre, double Radius) {
    QPainterPath disc;
    disc.addEllipse(Centre, Radius, Radius);
    // The bite that leaves the crescent of the emblem, opening to the right.
    QPainterPath bite;
    bite.addEllipse(Centre + QPointF(0.5 * Radius, -0.25 * Radius), 0.8 * Radius, 0.8 * Radius);
    return disc.subtracted(bite);
}

QPainterPath Star(QPointF Centre, double Radius) {
    constexpr int Points = 5;
    constexpr double InnerRatio = 0.45; // inner to outer radius of the points
    QPainterPath star;
    for (int i = 0; i < 2 * Points; ++i) {
        auto const angle = -std::numbers::pi / 2 + i * std::numbers::pi / Points;
        auto const radius = (i % 2 == 0) ? Radius : Radius * InnerRatio;
        QPointF const point = Centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

} // namespace

QImage DrawAppIcon(int Size) {
    auto const unit = Size / DesignSize;
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Page and header on whole pixels, so their edges stay crisp.
    auto const margin = std::max(1, Px(1, unit));
    QRect const page(QPoint(margin, Px(2, unit)), QPoint(Size - margin - 1, Size - margin - 1));
    // At 16 pixels the header gives a row to the moon.
    auto const headerHeight = Size < DrawnMoonFromSize ? Px(3, unit) : Px(4, unit);
    auto const outline = std::max(1, Px(0.6, unit));
    auto const corner = 1.75 * unit;

    // The outline is the page's own edge; everything else lies inside it.
    auto const inner = page.adjusted(outline, outline, -outline, -outline);
    QRect const header(inner.left(), inner.top(), inner.width(), headerHeight);
    if (Size < RoundFromSize) {
        painter.fillRect(page, OutlineColor);
        painter.fillRect(inner, PageColor);
        painter.fillRect(header, HeaderColor);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (auto const pixel :
             {page.topLeft(), page.topRight(), page.bottomLeft(), page.bottomRight()})
            painter.fillRect(QRect(pixel, QSize(1, 1)), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        QPainterPath outer;
        outer.addRoundedRect(QRectF(page), corner, corner);
        painter.fillPath(outer, OutlineColor);
        QPainterPath paper;
        auto const innerCorner = std::max(0.0, corner - outline);
        paper.addRoundedRect(QRectF(inner), innerCorner, innerCorner);
        painter.fillPath(paper, PageColor);
        painter.setClipPath(paper);
        painter.fillRect(header, HeaderColor);
        if (Size >= HeaderShadeFromSize)
            painter.fillRect(
                QRect(header.left(), header.bottom() - outline + 1, header.width(), outline),
                HeaderShade);
        painter.setClipping(false);
    }

    // Binder rings through the top of the header.
    auto const ringWidth = std::max(1, Px(1.25, unit));
    auto const ringTop = Px(0.5, unit);
    auto const ringBottom = page.top() + Px(2, unit);
    for (double at : {0.3, 0.7}) {
        auto const x =
            page.left() + static_cast<int>(std::lround(page.width() * at)) - ringWidth / 2;
        painter.fillRect(QRect(x, ringTop, ringWidth, ringBottom - ringTop), RingColor);
    }

    // The crescent fills most of the paper below the header.
    QRectF const body(inner.left(), header.bottom() + 1, inner.width(),
                      inner.bottom() - header.bottom());
    if (Size < DrawnMoonFromSize) {
        auto const width = static_cast<int>(std::strlen(SmallCrescent[0]));
        auto const height = static_cast<int>(SmallCrescent.size());
        QPoint const origin(static_cast<int>(body.left() + (body.width() - width) / 2) - 1,
                            static_cast<int>(body.top() + (body.height() - height) / 2));
        QColor halfMoon = MoonColor;
        halfMoon.setAlpha(128);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (auto const pixel = SmallCrescent[y][x]; pixel != '.')
                    painter.fillRect(QRect(origin + QPoint(x, y), QSize(1, 1)),
                                     pixel == '#' ? MoonColor : halfMoon);
    } else {
        // Centre on a pixel corner and a whole radius: solid pixels at the
        // small sizes instead of a grey blur.
        auto const radius = std::round(body.height() * 0.42);
        QPointF const centre(std::round(body.center().x() - 0.1 * body.width()),
                             std::round(body.center().y()));
        painter.fillPath(Crescent(centre, radius), MoonColor);
        if (Size >= StarFromSize)
            painter.fillPath(Star(centre + QPointF(0.62 * radius, -0.05 * radius), 0.3 * radius),
                             StarColor);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
