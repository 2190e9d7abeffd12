#pragma once

#include "engine/DatePack.h"

#include <array>
#include <string_view>

// The Sunnah fasting days, as a table like the holy days: a row names a
// range of days of one Hijri month, of every month, or a weekday. Some rows
// name days that are no Sunnah fast: Ramadhan, whose whole month is the
// obligatory fast, and the days on which fasting is forbidden (Eid-ul-Fitr,
// Eid-ul-Adha and the three days of Tashriq after it); a Monday or a 13th
// among them is not marked.
struct TFastingDay {
    int Month;    // Hijri month 1..12; EveryMonth for every month
    int FirstDay; // Hijri days of the range; 0 for a weekday row
    int LastDay;
    int Weekday; // 1 = Sunday .. 7 = Saturday for a weekly fast, else 0
    bool Fast;   // false: the days of the row are no Sunnah fast
    std::string_view Name;
};

constexpr int EveryMonth = 0;
constexpr int FastingDayCount = 8;
constexpr int NoFastingDay = -1;

// In the order a day is looked up: a day of two rows (a Monday among the
// White Days, or on Eid) belongs to the first.
extern const std::array<TFastingDay, FastingDayCount> FastingDays;

// The row of the Sunnah fast on a day with this Hijri date and weekday
// (1 = Sunday), or NoFastingDay. The year plays no part.
int FindFastingDay(const TDatePack& Hijri, int Weekday);
