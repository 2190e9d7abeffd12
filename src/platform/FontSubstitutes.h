#pragma once

// The windows ask for "Verdana", "MS Sans Serif" and "Times New Roman" by
// name; where those are not installed, these give the look of the free
// families instead. Needs the application object.
void RegisterFontSubstitutes();

// Pixel sizes of the point sizes the windows are drawn in, at 96 dots per inch.
constexpr int Pt8 = 11;
constexpr int Pt10 = 13;
