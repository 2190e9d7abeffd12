#pragma once

#include <QImage>

// The About box's banner, 353 x 81: a night sky with a crescent cradling a
// leaf, the program's name and its line "Islamic Calendar". Needs a
// QGuiApplication for the fonts. Scale 2 draws the same picture on twice the
// pixels in each direction, for dense screens; its device pixel ratio says so.
inline constexpr int BannerWidth = 353;
inline constexpr int BannerHeight = 81;

QImage DrawAboutBanner(int Scale = 1);
