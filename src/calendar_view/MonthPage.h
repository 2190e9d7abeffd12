#pragma once

#include "engine/DatePack.h"

#include <cstdint>

// Where the days of a Gregorian month stand on a page of weeks, Sunday first.

constexpr int DaysPerWeek = 7;
constexpr int WeekRowsPerPage = 6; // a 31-day month starting on a Friday needs all six

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(int32_t Year, int32_t Month, int32_t Day);

struct TCellPos {
    int Col = 0; // 0..6, Sunday first
    int Row = 0; // week row 1..6
    bool operator==(const TCellPos&) const = default;
};

// The 1st stands in week row 1; a new row starts on every Sunday after it.
TCellPos DayCellOf(int32_t Year, int32_t Month, int32_t Day);

// Whether GregorianToHijri accepts the date once the correction has shifted
// it: the conversion stops at years 1..9999, so 31 December 9999 with +1 has
// no Hijri date. A correction outside -2..+2 converts with 0, as the engine does.
bool ConvertibleWithCorrection(const TDatePack& Gregorian, int Correction);
