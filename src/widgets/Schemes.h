#pragma once

#include <QColor>
#include <QPixmap>
#include <cstdint>

class QObject;
class TepScheme;

// Colour scheme indices as stored in the settings; every other value shows Green.
enum TSchemeIndex : uint8_t { siGreen, siGold, siAqua, siBlue, siPurple, siSilver };
inline constexpr int SchemeCount = 6;
inline constexpr int SchemeTileSize = 64; // the wallpaper pictures are 64 x 64

// The first TepScheme that Form owns, in creation order; null when it has none.
TepScheme* FindScheme(const QObject* Form);

// The scheme's wallpaper picture, by the low 7 bits of Index: 1 Gold, 2 Aqua,
// 3 Blue, 4 Purple, 5 Silver, everything else Green. The pictures are loaded
// once and shared; the reference stays valid while the application lives.
const QPixmap& SchemePicture(uint8_t Index);

// The news tree's hot-track colour, by the low 7 bits of Index: 0 Green,
// 2 Aqua, 3 Blue, 4 Purple, 5 Silver; 1 and everything else Gold.
QColor SchemeHighlightColor(uint8_t Index);
