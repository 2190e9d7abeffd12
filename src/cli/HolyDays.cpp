#include "cli/HolyDays.h"

#include "engine/HijriConversion.h"
#include "engine/HijriEvents.h"

#include <stdexcept>

namespace {

// The first day of 1 Muharram found by the search can be preceded by days
// of the same Hijri year when the month estimate lags; a month and more of
// lead covers every such case.
constexpr int ScanLeadDays = 40;
// A Hijri year has at most 355 days; the rest is room for a lagging month
// at its end.
constexpr int ScanDays = 400;

} // namespace

std::vector<THolyDay> HolyDaysOfHijriYear(int32_t Year, int Correction) {
    TDatePack yearStart;
    auto const found =
        HijriToGregorian(TDatePack{1, 1, Year}, yearStart, [Correction] { return Correction; });
    if (found == THijriSearchResult::NotFound)
        throw std::out_of_range("Hijri year outside the calendar");

    std::vector<THolyDay> days;
    auto const first = DayNumber(yearStart.Year, yearStart.Month, yearStart.Day) - ScanLeadDays;
    auto previous = first - 1; // the day number of the last day added to days.back()
    for (auto number = first; number < first + ScanLeadDays + ScanDays; ++number) {
        auto const gregorian = DateFromDayNumber(number);
        TDatePack hijri;
        GregorianToHijri(gregorian, Correction, hijri);
        if (hijri.Year != Year)
            continue;
        auto const event = FindHijriEvent(hijri.Month, hijri.Day);
        if (event == NoHijriEvent)
            continue;
        if (!days.empty() && days.back().Event == event && previous == number - 1) {
            days.back().LastGregorian = gregorian;
            days.back().LastHijri = hijri;
        } else {
            days.push_back({event, gregorian, gregorian, hijri, hijri});
        }
        previous = number;
    }
    return days;
}
