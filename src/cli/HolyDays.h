#pragma once

#include "engine/DatePack.h"

#include <cstdint>
#include <vector>

// One holy day as the month calendar marks it: a run of consecutive
// Gregorian days whose Hijri dates fall on the same row of the holy-day
// table. Laylat-ul-Qadr (19th..29th Ramadhan) and The Hajj (8th..9th
// Dhu Al-Hijjah) span several days; the others one.
struct THolyDay {
    int Event = 0; // row of HijriEvents
    TDatePack FirstGregorian;
    TDatePack LastGregorian;
    TDatePack FirstHijri;
    TDatePack LastHijri;
    bool operator==(const THolyDay&) const = default;
};

// Every holy day of Hijri year Year with this correction, in date order.
// The days are found by converting each Gregorian day around the year, so a
// holy day that no day converts to is missing, exactly as on the calendar.
std::vector<THolyDay> HolyDaysOfHijriYear(int32_t Year, int Correction);
