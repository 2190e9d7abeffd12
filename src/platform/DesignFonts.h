#pragma once

#include <QString>

// The families the windows were designed in, asked for by these names
// everywhere, so that the stand-ins registered for them (FontSubstitutes.h)
// and the missing-font check cover every control.
inline constexpr QLatin1StringView VerdanaFamily("Verdana");
inline constexpr QLatin1StringView MSSansSerifFamily("MS Sans Serif");
inline constexpr QLatin1StringView TimesNewRomanFamily("Times New Roman");
// The family Arabic, Persian and Urdu text needs when the designs' families
// and their Latin stand-ins lack letters of the script (Urdu's); other
// Arabic-script families stand in for it.
inline constexpr QLatin1StringView ArabicScriptFamily("Amiri");

// Pixel sizes of the point sizes the windows are drawn in, at 96 dots per
// inch: the designs were measured there and must not grow with the screen.
inline constexpr int EightPointPixels = 11;
inline constexpr int TenPointPixels = 13;
