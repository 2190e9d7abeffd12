#include "widgets/TTextHalo.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// Opaque wherever a pixel within Radius of it is drawn at all (a square
// neighbourhood, rows first, then columns): the soft edges of the glyphs get
// the whole halo too.
QImage Dilated(const QImage& Source, int Radius) {
    auto const w = Source.width();
    auto const h = Source.height();
    std::vector<uchar> rows(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        auto const* line = reinterpret_cast<const QRgb*>(Source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            bool drawn = false;
            for (int dx = std::max(0, x - Radius); dx <= std::min(w - 1, x + Radius); ++dx)
                drawn = drawn || qAlpha(line[dx]) > 0;
            rows[std::size_t(y) * w + x] = drawn ? 255 : 0;
        }
    }
    QImage mask(w, h, QImage::Format_Alpha8);
    mask.setDevicePixelRatio(Source.devicePixelRatio());
    for (int y = 0; y < h; ++y) {
        auto* line = mask.scanLine(y);
        for (int x = 0; x < w; ++x) {
            int most = 0;
            for (int dy = std::max(0, y - Radius); dy <= std::min(h - 1, y + Radius); ++dy)
                most = std::max(most, int(rows[std::size_t(dy) * w + x]));
            line[x] = uchar(most);
        }
    }
    return mask;
}

} // namespace

TTextHalo::TTextHalo(QLabel* Label) : QGraphicsEffect(Label), FLabel(Label) {}

QRectF TTextHalo::boundingRectFor(const QRectF& Rect) const {
    return Rect.adjusted(-HaloRadius, -HaloRadius, HaloRadius, HaloRadius);
}

void TTextHalo::draw(QPainter* Painter) {
    // Nothing to ring, and the label's picture is not taken: taking it
    // renders the label off screen, which first delivers every resize still
    // pending anywhere in its window. The hidden menus would then lay out all
    // their items, in the toolkit's default font, before the window's first
    // paint (the main window's description starts empty).
    if (FLabel->text().isEmpty()) {
        drawSource(Painter);
        return;
    }
    QPoint offset;
    const QPixmap source =
        sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    auto const image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The radius in device pixels: a dense screen gets a halo as wide to the eye.
    auto const radius = qMax(1, qRound(HaloRadius * image.devicePixelRatio()));
    QImage halo = Dilated(image, radius).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter tint(&halo);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(halo.rect(), QColor::fromRgba(HaloColor));
    }
    const QTransform restore = Painter->worldTransform();
    Painter->setWorldTransform(QTransform());
    Painter->drawImage(offset, halo);
    Painter->drawPixmap(offset, source);
    Painter->setWorldTransform(restore);
}
