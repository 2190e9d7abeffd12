#pragma once

// The ranges of years and of the correction that every part of the program
// keeps to: the windows, the command line and the conversion itself.

// The civil years the conversion is defined for.
constexpr int FirstConvertibleYear = 1;
constexpr int LastConvertibleYear = 9999;

// The Gregorian years the calendar shows and the command line converts.
constexpr int FirstShownYear = 1800;
constexpr int LastShownYear = LastConvertibleYear;

// The Hijri years offered for choosing a month; 1 Muharram 1215 A.H. is
// 24 May 1800, the first new year within the shown years.
constexpr int FirstHijriYear = 1215;
constexpr int LastHijriYear = 6060;

// The user's correction runs -MaxHijriOffset..+MaxHijriOffset days.
constexpr int MaxHijriOffset = 2;

static_assert(FirstConvertibleYear <= FirstShownYear && LastShownYear <= LastConvertibleYear);
