#include "widgets/Schemes.h"

#include "widgets/ScaledPicture.h"
#include "widgets/TepScheme.h"

#include <QGuiApplication>
#include <array>

namespace {

constexpr uint8_t IndexMask = 0x7F; // both lookups use the low 7 bits

constexpr std::array<const char*, SchemeCount> PicturePaths{
    ":/schemes/Green.png", ":/schemes/Gold.png",   ":/schemes/Aqua.png",
    ":/schemes/Blue.png",  ":/schemes/Purple.png", ":/schemes/Silver.png",
};

constexpr std::array<QRgb, SchemeCount> HighlightColors{
    qRgb(0, 100, 0),     // Green
    qRgb(121, 121, 0),   // Gold
    qRgb(43, 119, 125),  // Aqua
    qRgb(78, 116, 154),  // Blue
    qRgb(126, 48, 129),  // Purple
    qRgb(128, 128, 128), // Silver
};

struct TPictures {
    std::array<QPixmap, SchemeCount> Pixmaps;
    bool Loaded = false;
};

TPictures& Pictures() {
    static TPictures pictures;
    return pictures;
}

// Pixmaps must not outlive the application object; a later application
// loads them again.
void ReleasePictures() {
    auto& pictures = Pictures();
    pictures.Pixmaps = {};
    pictures.Loaded = false;
}

} // namespace

TepScheme* FindScheme(const QObject* Form) {
    if (!Form)
        return nullptr;
    for (auto* child : Form->children())
        if (auto* scheme = qobject_cast<TepScheme*>(child))
            return scheme;
    return nullptr;
}

const QPixmap& SchemePicture(uint8_t Index) {
    auto& pictures = Pictures();
    if (!pictures.Loaded) {
        pictures.Loaded = true;
        qAddPostRoutine(ReleasePictures);
    }
    auto const index = Index & IndexMask;
    auto& picture = pictures.Pixmaps[index < SchemeCount ? index : siGreen];
    // Each picture is read when first asked for: at start only the scheme in
    // use is, which keeps the start quick. A dense screen gets the tile drawn
    // at twice the resolution.
    if (picture.isNull())
        picture = LoadScaledPixmap(
            QString::fromLatin1(PicturePaths[index < SchemeCount ? index : siGreen]),
            qApp->devicePixelRatio());
    return picture;
}

QColor SchemeHighlightColor(uint8_t Index) {
    auto const index = Index & IndexMask;
    return QColor(HighlightColors[index < SchemeCount ? index : siGold]);
}
