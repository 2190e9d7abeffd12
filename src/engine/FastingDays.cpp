/*
 * Holds the fasting-day table and finds the first row that matches a Hijri date or weekday. Rows
 * are checked in order and the first match decides, so a non-fast row such as Eid shadows the rows
 * after it, giving NoFastingDay even for a Monday or a 13th.
 */
#include "engine/FastingDays.h"

namespace {
constexpr int Muharram = 1;
constexpr int Ramadhan = 9;
constexpr int Shawwal = 10;
constexpr int DhuAlHijjah = 12;
constexpr int Monday = 2;
constexpr int Thursday = 5;
} // namespace

const std::array<TFastingDay, FastingDayCount> FastingDays = {{
    {Ramadhan, 1, 30, 0, false, "Ramadhan"},
    {Shawwal, 1, 1, 0, false, "Eid-ul-Fitr"},
    {DhuAlHijjah, 10, 13, 0, false, "Eid-ul-Adha and the days of Tashriq"},
    {DhuAlHijjah, 9, 9, 0, true, "The Day of Arafah"},
    {Muharram, 9, 10, 0, true, "Tasu'a and Ashura"},
    {EveryMonth, 13, 15, 0, true, "The White Days"},
    {EveryMonth, 0, 0, Monday, true, "Monday"},
    {EveryMonth, 0, 0, Thursday, true, "Thursday"},
}};

int FindFastingDay(const TDatePack& Hijri, int Weekday) {
    for (int index = 0; index < FastingDayCount; ++index) {
        auto const& row = FastingDays[static_cast<std::size_t>(index)];
        // A weekday row ignores the date; a date row matches its own month, or any month, on days
        // FirstDay..LastDay inclusive.
        bool const matches = row.Weekday != 0
                                 ? row.Weekday == Weekday
                                 : (row.Month == EveryMonth || row.Month == Hijri.Month) &&
                                       Hijri.Day >= row.FirstDay && Hijri.Day <= row.LastDay;
        if (matches)
            return row.Fast ? index : NoFastingDay;
    }
    return NoFastingDay;
}
