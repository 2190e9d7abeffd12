#pragma once

#include "engine/DatePack.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

extern const std::array<std::string_view, 12> GregorianMonthNames;
extern const std::array<std::string_view, 12> HijriMonthNames;

// Month outside 1..12 throws std::out_of_range.
std::string GregorianMonthName(int Month);
std::string HijriMonthName(int Month);
// A new list of the twelve Hijri month names, "Muharram" first.
std::vector<std::string> CreateHijriMonthList();

// "1st", "2nd", "11th"... with the blank that separates it from the month.
std::string OrdinalSuffix(int Day);
// "22nd February, 2004 C.E."; years before the era end in " B.C.".
std::string GregorianDateToStr(const TDatePack& D);
// "1st Ramadhan, 1445 A.H."; the empty date gives the empty text.
std::string HijriDateToStr(const TDatePack& D);
