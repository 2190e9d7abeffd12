#pragma once

#include "engine/DatePack.h"

#include <cstdint>

// Where the days of a Gregorian month stand on a page of weeks. Weeks begin
// on FirstDay (1 = Sunday .. 7 = Saturday; Sunday unless said otherwise):
// column 0 holds that weekday.

constexpr int DaysPerWeek = 7;
constexpr int Sunday = 1;

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(int32_t Year, int32_t Month, int32_t Day);

struct TCellPos {
    int Col = 0; // 0..6, the week's first day first
    int Row = 0; // week row 1..6
    bool operator==(const TCellPos&) const = default;
};

// The 1st stands in week row 1; a new row starts on every first day of the
// week after it.
TCellPos DayCellOf(int32_t Year, int32_t Month, int32_t Day, int FirstDay = Sunday);

// The day that stands, or would stand, in Cell: below 1 for a blank cell
// before the 1st, past the month's length for one after its last day.
int DayInCell(int32_t Year, int32_t Month, TCellPos Cell, int FirstDay = Sunday);
// The weekday (1 = Sunday) of a column.
int WeekdayOfColumn(int Col, int FirstDay = Sunday);
