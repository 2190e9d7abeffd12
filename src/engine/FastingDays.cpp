#include "engine/FastingDays.h"

namespace {
constexpr int Muharram = 1;
constexpr int DhuAlHijjah = 12;
constexpr int Monday = 2;
constexpr int Thursday = 5;
} // namespace

const std::array<TFastingDay, FastingDayCount> FastingDays = {{
    {DhuAlHijjah, 9, 9, 0, "The Day of Arafah"},
    {Muharram, 9, 10, 0, "Tasu'a and Ashura"},
    {EveryMonth, 13, 15, 0, "The White Days"},
    {EveryMonth, 0, 0, Monday, "Monday"},
    {EveryMonth, 0, 0, Thursday, "Thursday"},
}};

int FindFastingDay(const TDatePack& Hijri, int Weekday) {
    for (int index = 0; index < FastingDayCount; ++index) {
        auto const& row = FastingDays[static_cast<std::size_t>(index)];
        if (row.Weekday != 0) {
            if (row.Weekday == Weekday)
                return index;
            continue;
        }
        if ((row.Month == EveryMonth || row.Month == Hijri.Month) && Hijri.Day >= row.FirstDay &&
            Hijri.Day <= row.LastDay)
            return index;
    }
    return NoFastingDay;
}
