#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The least contrast ratio a text needs against what lies behind it, and a
// focus mark or other shape a user must see against what lies beside it.
inline constexpr double TextContrast = 4.5;
inline constexpr double MarkContrast = 3.0;
// What a fill chosen for small text aims at: the cores of glyphs a few pixels
// wide fall short of their full colour, and the text as drawn must still
// reach TextContrast.
inline constexpr double SmallTextContrast = 6.5;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white), each channel
// taken back to linear light first.
double RelativeLuminance(const QColor& Colour);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two: 1 to 21.
double ContrastRatio(const QColor& A, const QColor& B);

// Colour itself when it stands Ratio apart from Against already; else the
// nearest shade of it that does, darker where Against is the lighter one and
// lighter otherwise. The hue stays, so a scheme keeps its look.
QColor ContrastingShade(const QColor& Colour, const QColor& Against, double Ratio);

// The palette's selection colour, active and inactive, taken to the shade of
// it on which the selected text reads (many styles pick it too light for
// white text).
void UseReadableHighlight(QPalette& Palette);

// Draws the widget's focus mark as a dotted line in its text colour, which
// its owner keeps readable on its background: the host style's mark is a
// faint shade of the window colour, lost on the dark forms.
void UseVisibleFocusMark(QWidget* Widget);
