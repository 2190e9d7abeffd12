#pragma once

#include "engine/DatePack.h"

#include <cstdint>

// Where the days of a Gregorian month stand on a page of weeks, Sunday first.

constexpr int DaysPerWeek = 7;

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(int32_t Year, int32_t Month, int32_t Day);

struct TCellPos {
    int Col = 0; // 0..6, Sunday first
    int Row = 0; // week row 1..6
    bool operator==(const TCellPos&) const = default;
};

// The 1st stands in week row 1; a new row starts on every Sunday after it.
TCellPos DayCellOf(int32_t Year, int32_t Month, int32_t Day);

// The day that stands, or would stand, in Cell: below 1 for a blank cell
// before the 1st, past the month's length for one after its last day.
int DayInCell(int32_t Year, int32_t Month, TCellPos Cell);
