#include "engine/MonthPage.h"

namespace {

// Column of the 1st, 0..6.
int FirstColumn(int32_t Year, int32_t Month) {
    return DayOfWeek(Year, Month, 1) - 1;
}

} // namespace

int DayOfWeek(int32_t Year, int32_t Month, int32_t Day) {
    // Day number 1 (1 January of year 1, proleptic) was a Monday.
    auto const sinceSunday = DayNumber(Year, Month, Day) % DaysPerWeek; // [0, 6]
    return static_cast<int>(sinceSunday) + 1;
}

TCellPos DayCellOf(int32_t Year, int32_t Month, int32_t Day) {
    auto const slot = FirstColumn(Year, Month) + (Day - 1); // [0, 36]
    return {slot % DaysPerWeek, slot / DaysPerWeek + 1};
}

int DayInCell(int32_t Year, int32_t Month, TCellPos Cell) {
    return (Cell.Row - 1) * DaysPerWeek + Cell.Col - FirstColumn(Year, Month) + 1;
}
