/*
 * Places the days of a Gregorian month in a weekly grid whose column 0 is the weekday FirstDay.
 * DayCellOf and DayInCell invert each other through the column of the 1st.
 */
#include "engine/MonthPage.h"

#include <chrono>

namespace {

// Column of the 1st, 0..6.
int FirstColumn(int32_t Year, int32_t Month, int FirstDay) {
    // Adding DaysPerWeek keeps the operand of % non-negative. Example: a 1st on Tuesday (3) with
    // weeks starting on Saturday (7) gives (3 - 7 + 7) % 7 = 3.
    return (DayOfWeek(Year, Month, 1) - FirstDay + DaysPerWeek) % DaysPerWeek;
}

} // namespace

int DayOfWeek(int32_t Year, int32_t Month, int32_t Day) {
    using namespace std::chrono;
    weekday const day{sys_days{year{Year} / month{static_cast<unsigned>(Month)} /
                               std::chrono::day{static_cast<unsigned>(Day)}}};
    return static_cast<int>(day.c_encoding()) + 1; // c_encoding: Sunday = 0
}

TCellPos DayCellOf(int32_t Year, int32_t Month, int32_t Day, int FirstDay) {
    // Example: the 1st in column 3, day 10 gives slot 12, which is column 5 of row 2.
    auto const slot = FirstColumn(Year, Month, FirstDay) + (Day - 1); // [0, 36]
    return {slot % DaysPerWeek, slot / DaysPerWeek + 1};
}

int DayInCell(int32_t Year, int32_t Month, TCellPos Cell, int FirstDay) {
    return (Cell.Row - 1) * DaysPerWeek + Cell.Col - FirstColumn(Year, Month, FirstDay) + 1;
}

int WeekdayOfColumn(int Col, int FirstDay) {
    return (FirstDay - 1 + Col) % DaysPerWeek + 1;
}
