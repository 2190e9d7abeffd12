#pragma once

#include "engine/HijriCalendar.h"

#include <cstdint>
#include <vector>

// One holy day (or fasting day) as the month calendar marks it: a run of
// consecutive Gregorian days whose Hijri dates fall on the same row of the
// holy-day table. Laylat-ul-Qadr (19th..29th Ramadhan) and The Hajj
// (8th..9th Dhu Al-Hijjah) span several days; the others one.
struct THolyDay {
    int Event = 0; // row of HijriEvents (of FastingDays for a fasting day)
    TDatePack FirstGregorian;
    TDatePack LastGregorian;
    TDatePack FirstHijri;
    TDatePack LastHijri;
    bool Approximate = false; // some of its days are predictions
    bool operator==(const THolyDay&) const = default;
};

// Every holy day of Hijri year Year as Calendar tells it, in date order.
// OutOfRange, with Days empty, for a year the calendar does not hold whole.
TConversionStatus HolyDaysOfHijriYear(const THijriCalendar& Calendar, int32_t Year,
                                      std::vector<THolyDay>& Days);
// The Sunnah fasting days of the year (rows of FastingDays), the same way.
TConversionStatus FastingDaysOfHijriYear(const THijriCalendar& Calendar, int32_t Year,
                                         std::vector<THolyDay>& Days);
