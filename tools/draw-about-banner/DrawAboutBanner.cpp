/*
 * Paints the About banner into an image by layering a gradient sky, seeded stars, a shaded
 * crescent, a leaf, the two lines of text and a one-unit frame. Each layer is a free function on
 * the shared QPainter that DrawAboutBanner sets up with antialiasing and the image's device pixel
 * ratio, so every coordinate here is in banner units and scale 2 only changes pixel density. Later
 * layers paint over earlier ones, so the order of calls is the stacking order.
 */
#include "DrawAboutBanner.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdint>

namespace {

const QColor SkyTop(7, 14, 34);
const QColor SkyBottom(20, 46, 72);
const QColor HorizonGlow(70, 150, 130, 70); // the green of the default scheme, faint
const QColor FrameColor(96, 116, 144);
const QColor MoonLight(255, 247, 214);
const QColor MoonShade(226, 184, 88);
const QColor MoonHalo(255, 230, 160, 70);
const QColor LeafLight(150, 212, 120);
const QColor LeafDark(38, 112, 58);
const QColor LeafRib(214, 240, 190);
const QColor TitleColor(250, 242, 216);
const QColor TitleShadow(0, 0, 0, 150);
const QColor SubtitleColor(218, 192, 120);

// The crescent: a disc with a smaller disc cut out of its upper right.
constexpr QPointF MoonCentre(44.0, 41.0);
constexpr double MoonRadius = 28.0;
// The cut's centre is about 14.4 units from the moon's, so its 24-unit disc reaches past the moon
// on the upper right, while on the lower left it stops 9.6 units from the centre, leaving a
// crescent about 18.4 units thick there.
constexpr QPointF CutCentre(56.0, 33.0);
constexpr double CutRadius = 24.0;

// The leaf lies in the crescent's hollow, stem low, tip towards the sky.
constexpr QPointF LeafBase(49.0, 58.0);
constexpr QPointF LeafTip(71.0, 21.0);
constexpr double LeafBulge = 11.0; // how far each side swings from the midrib

constexpr int StarCount = 70;
constexpr int TextLeft = 104;
constexpr int TitlePixels = 34;
constexpr int TitleBaseline = 45;
constexpr int SubtitlePixels = 11;
constexpr double SubtitleSpacing = 3.2; // extra pixels between capitals
constexpr int SubtitleBaseline = 66;
constexpr int RuleY = 53;

// A fixed sequence, so that every run draws the same sky.
class TStarRandom {
public:
    // A 64-bit linear congruential step; the top 53 bits divided by 2^53 give a double in [0, 1).
    double Next() {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(State >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    uint64_t State = 0x4D6F6F6E6C656166ULL; // "Moonleaf"
};

void DrawSky(QPainter& Painter) {
    QLinearGradient sky(0, 0, 0, BannerHeight);
    sky.setColorAt(0, SkyTop);
    sky.setColorAt(1, SkyBottom);
    Painter.fillRect(0, 0, BannerWidth, BannerHeight, sky);

    // The glow's centre lies 30 units below the bottom edge, a little right of middle, so only the
    // upper part of its roughly 212-unit radius reaches into the banner, strongest along the
    // bottom.
    QRadialGradient glow(QPointF(BannerWidth * 0.55, BannerHeight + 30.0), BannerWidth * 0.6);
    glow.setColorAt(0, HorizonGlow);
    glow.setColorAt(1, Qt::transparent);
    Painter.fillRect(0, 0, BannerWidth, BannerHeight, glow);
}

void DrawStars(QPainter& Painter) {
    TStarRandom random;
    Painter.setPen(Qt::NoPen);
    for (int i = 0; i < StarCount; ++i) {
        // Three draws per star, taken before the moon test, so a skipped star still uses its draws
        // and the stars that remain keep their places.
        QPointF const at(random.Next() * BannerWidth, random.Next() * BannerHeight);
        auto const brightness = random.Next();
        // Keep the moon's face and its halo clear.
        if (QLineF(at, MoonCentre).length() < MoonRadius + 8)
            continue;
        // Squaring makes most stars faint: brightness 0.5 gives alpha 60 + 42.5, stored as 102,
        // while 1.0 gives 230.
        auto const alpha = static_cast<int>(60 + 170 * brightness * brightness);
        Painter.setBrush(QColor(255, 250, 230, alpha));
        auto const size = brightness > 0.85 ? 1.6 : 0.9;
        Painter.drawEllipse(at, size, size);
        if (brightness > 0.93) {
            // A few bright ones twinkle: a thin cross of light.
            Painter.setPen(QPen(QColor(255, 250, 230, 110), 0.6));
            Painter.drawLine(at - QPointF(4, 0), at + QPointF(4, 0));
            Painter.drawLine(at - QPointF(0, 4), at + QPointF(0, 4));
            Painter.setPen(Qt::NoPen);
        }
    }
}

void DrawMoon(QPainter& Painter) {
    // Gradient stops below 0.6 take the first stop's colour, so the halo is a flat MoonHalo out to
    // about 26 units, inside the 28-unit disc, and fades to nothing at 44.
    QRadialGradient halo(MoonCentre, MoonRadius + 16);
    halo.setColorAt(0.6, MoonHalo);
    halo.setColorAt(1, Qt::transparent);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(halo);
    Painter.drawEllipse(MoonCentre, MoonRadius + 16, MoonRadius + 16);

    QPainterPath disc;
    disc.addEllipse(MoonCentre, MoonRadius, MoonRadius);
    QPainterPath cut;
    cut.addEllipse(CutCentre, CutRadius, CutRadius);
    // The light's centre is 12 units left of and 6 below the moon's centre, so the brightest part
    // falls in the thick lower-left body of the crescent.
    QRadialGradient light(MoonCentre - QPointF(12, -6), MoonRadius * 1.6);
    light.setColorAt(0, MoonLight);
    light.setColorAt(1, MoonShade);
    Painter.setBrush(light);
    Painter.drawPath(disc.subtracted(cut));
}

void DrawLeaf(QPainter& Painter) {
    QLineF const rib(LeafBase, LeafTip);
    auto const normal = rib.normalVector().unitVector();
    QPointF const side(normal.dx() * LeafBulge, normal.dy() * LeafBulge);
    auto const middle = rib.pointAt(0.45);

    QPainterPath leaf(LeafBase);
    // Each control point lies 22 units off the rib; a quadratic curve with both ends on the rib
    // strays half as far, so each edge bulges about 11 units, LeafBulge.
    leaf.quadTo(middle + side * 2.0, LeafTip);
    leaf.quadTo(middle - side * 2.0, LeafBase);

    QLinearGradient green(LeafBase + side, LeafTip - side);
    green.setColorAt(0, LeafDark);
    green.setColorAt(1, LeafLight);
    Painter.setPen(QPen(LeafDark.darker(140), 0.8));
    Painter.setBrush(green);
    Painter.drawPath(leaf);

    // Midrib, a pair of veins on each side and a short stem below the base.
    Painter.setPen(QPen(LeafRib, 0.9, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(LeafBase, rib.pointAt(0.9));
    for (double t : {0.35, 0.6}) {
        auto const from = rib.pointAt(t);
        // Each vein starts on the midrib and ends 0.18 of the rib further on and 7.7 units (0.7 of
        // the bulge) to one side, so every pair slants towards the tip.
        auto const ahead = rib.pointAt(t + 0.18);
        Painter.drawLine(from, ahead + side * 0.7);
        Painter.drawLine(from, ahead - side * 0.7);
    }
    Painter.setPen(QPen(LeafDark, 1.6, Qt::SolidLine, Qt::RoundCap));
    // A negative t extends the rib backwards past the base: -0.12 gives a stem about 5 units long,
    // 12% of the rib's 43 units.
    Painter.drawLine(LeafBase, rib.pointAt(-0.12));
}

void DrawTexts(QPainter& Painter) {
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(TitlePixels);
    title.setBold(true);
    Painter.setFont(title);
    auto const titleText = QStringLiteral("Moonleaf");
    Painter.setPen(TitleShadow);
    // The shadow goes first, 1.5 units down and right, so the title covers it except along its
    // offset edge.
    Painter.drawText(QPointF(TextLeft + 1.5, TitleBaseline + 1.5), titleText);
    Painter.setPen(TitleColor);
    Painter.drawText(QPointF(TextLeft, TitleBaseline), titleText);

    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(SubtitlePixels);
    subtitle.setBold(true);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, SubtitleSpacing);
    Painter.setFont(subtitle);
    auto const subtitleText = QStringLiteral("ISLAMIC CALENDAR");
    Painter.setPen(SubtitleColor);
    Painter.drawText(QPointF(TextLeft + 2, SubtitleBaseline), subtitleText);

    // A thin rule between the two, as long as the name.
    auto const titleWidth = QFontMetricsF(title).horizontalAdvance(titleText);
    QLinearGradient fade(TextLeft, 0, TextLeft + titleWidth + 60, 0);
    fade.setColorAt(0, SubtitleColor);
    fade.setColorAt(1, Qt::transparent);
    Painter.setPen(QPen(QBrush(fade), 1.0));
    Painter.drawLine(QPointF(TextLeft + 2, RuleY + 0.5),
                     QPointF(TextLeft + titleWidth + 60, RuleY + 0.5));
}

} // namespace

QImage DrawAboutBanner(int Scale) {
    QImage image(BannerWidth * Scale, BannerHeight * Scale, QImage::Format_RGB32);
    // With the pixel ratio set, the painter maps banner units onto Scale pixels each, so the
    // drawing code below stays the same at every scale.
    image.setDevicePixelRatio(Scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawSky(painter);
    DrawStars(painter);
    DrawMoon(painter);
    DrawLeaf(painter);
    DrawTexts(painter);
    // The frame as four filled strips one unit wide: a drawn outline would
    // straddle the edge at scale 2 and lose half its width outside.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(0, 0, BannerWidth, 1, FrameColor);
    painter.fillRect(0, BannerHeight - 1, BannerWidth, 1, FrameColor);
    painter.fillRect(0, 0, 1, BannerHeight, FrameColor);
    painter.fillRect(BannerWidth - 1, 0, 1, BannerHeight, FrameColor);
    return image;
}
