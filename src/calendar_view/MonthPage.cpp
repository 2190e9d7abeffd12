/*
 * Places a month's days on a Sunday-first week page; a month starting on a Friday (column 5) puts
 * its 31st at slot 35: column 0, row 6.
 */
#include "calendar_view/MonthPage.h"

int DayOfWeek(int32_t Year, int32_t Month, int32_t Day) {
    // Day number 1 (1 January of year 1, proleptic) was a Monday.
    auto const sinceSunday = DayNumber(Year, Month, Day) % DaysPerWeek; // [0, 6]
    return static_cast<int>(sinceSunday) + 1;
}

TCellPos DayCellOf(int32_t Year, int32_t Month, int32_t Day) {
    auto const firstCol = DayOfWeek(Year, Month, 1) - 1; // [0, 6]
    auto const slot = firstCol + (Day - 1);              // [0, 36]
    return {slot % DaysPerWeek, slot / DaysPerWeek + 1};
}
