/*
 * Collects the holy days, or the Sunnah fasting days, of one Hijri year as runs of consecutive
 * Gregorian days. DayRuns walks each Gregorian day from the first of Muharram to the end of Dhu
 * Al-Hijjah and asks the calendar for that day's Hijri date. A row function then picks the table
 * row. Days that follow one another on the same row merge into one THolyDay. The two public
 * functions differ only in their row function.
 */
#include "engine/HolyDays.h"

#include "engine/FastingDays.h"
#include "engine/HijriEvents.h"
#include "engine/MonthPage.h"

namespace {

constexpr int Muharram = 1;
constexpr int DhuAlHijjah = 12;

// The runs of days of Hijri year Year that RowOf puts on one row.
template <typename TRowOf>
TConversionStatus DayRuns(const THijriCalendar& Calendar, int32_t Year, TRowOf RowOf,
                          std::vector<THolyDay>& Days) {
    Days.clear();
    TDatePack first;
    TDatePack lastMonth;
    int lastLength = 0;
    // Both ends of the year must lie in the calendar. The extra argument receives the length of
    // Dhu Al-Hijjah, so end is one day past its last day.
    if (Calendar.FirstDayOf(Year, Muharram, first) == TConversionStatus::OutOfRange ||
        Calendar.FirstDayOf(Year, DhuAlHijjah, lastMonth, &lastLength) ==
            TConversionStatus::OutOfRange)
        return TConversionStatus::OutOfRange;
    auto const end = DayNumber(lastMonth.Year, lastMonth.Month, lastMonth.Day) + lastLength;
    // A run grows only when the day directly follows the one last added. A day that is skipped
    // (out of range, or with no row) breaks it: with day numbers 100 and 101 on row 6, 102 on no
    // row and 103 on row 6, day 103 starts a new run because previous is still 101.
    auto previous = int64_t{0}; // the day last added to Days.back()
    for (auto number = DayNumber(first.Year, first.Month, first.Day); number < end; ++number) {
        auto const gregorian = DateFromDayNumber(number);
        THijriDay day;
        // The last days of 9999 that the correction carries out of range.
        if (Calendar.DayOf(gregorian, day) == TConversionStatus::OutOfRange)
            continue;
        auto const row = RowOf(day.Hijri, gregorian);
        if (row < 0)
            continue;
        if (!Days.empty() && Days.back().Event == row && previous == number - 1) {
            Days.back().LastGregorian = gregorian;
            Days.back().LastHijri = day.Hijri;
            // A run is approximate as soon as any one of its days is.
            Days.back().Approximate = Days.back().Approximate || day.Approximate;
        } else {
            Days.push_back({row, gregorian, gregorian, day.Hijri, day.Hijri, day.Approximate});
        }
        previous = number;
    }
    // Once the walk succeeds, the result is the calendar's own correction status.
    return Calendar.CorrectionStatus();
}

} // namespace

TConversionStatus HolyDaysOfHijriYear(const THijriCalendar& Calendar, int32_t Year,
                                      std::vector<THolyDay>& Days) {
    return DayRuns(
        Calendar, Year,
        [](const TDatePack& Hijri, const TDatePack&) {
            return FindHijriEvent(Hijri.Month, Hijri.Day);
        },
        Days);
}

TConversionStatus FastingDaysOfHijriYear(const THijriCalendar& Calendar, int32_t Year,
                                         std::vector<THolyDay>& Days) {
    return DayRuns(
        Calendar, Year,
        [](const TDatePack& Hijri, const TDatePack& Gregorian) {
            return FindFastingDay(Hijri, DayOfWeek(Gregorian.Year, Gregorian.Month, Gregorian.Day));
        },
        Days);
}
