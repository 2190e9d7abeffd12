#include "engine/CalculatedMethod.h"

#include "engine/HijriConversion.h"
#include "engine/Rounding.h"

#include <algorithm>

namespace {

constexpr int MiddleOfMonth = 14; // the 15th day is the first plus 14

// 1 Muharram 1 A.H. by the mean reckoning: 16 July 622 of the Julian
// calendar, 19 July of the proleptic Gregorian one.
int64_t EraStartDay() {
    return DayNumber(622, 7, 19);
}

int64_t FirstConvertibleDay() {
    return DayNumber(FirstConvertibleYear, 1, 1);
}

int64_t LastConvertibleDay() {
    return DayNumber(LastConvertibleYear, 12, 31);
}

// The conversion of a day of 1..9999 without correction.
TDatePack Convert(int64_t Day) {
    TDatePack hijri;
    GregorianToHijri(DateFromDayNumber(Day), 0, hijri);
    return hijri;
}

// The day numbered 1 at or before Day: the numbers count up a day at a time.
int64_t RunStart(int64_t Day) {
    return Day - Convert(Day).Day + 1;
}

int64_t NextRunStart(int64_t Start) {
    auto const day30 = Start + ShortestMonth;
    // Past the last convertible day the length no longer matters.
    if (day30 > LastConvertibleDay())
        return Start + LongestMonth;
    return Convert(day30).Day == 1 ? day30 : day30 + 1;
}

// Start - 1 must be convertible: the day before a day 1 tells the length of
// the month it ends.
int64_t PreviousRunStart(int64_t Start) {
    return Start - Convert(Start - 1).Day;
}

// The name the conversion gives the run's 15th day; a run whose 15th day
// lies outside 1..9999 is named after its neighbour.
THijriMonth RunName(int64_t Start) {
    auto const middle = Start + MiddleOfMonth;
    if (middle < FirstConvertibleDay())
        return RunName(NextRunStart(Start)) - 1;
    if (middle > LastConvertibleDay())
        return RunName(PreviousRunStart(Start)) + 1;
    auto const hijri = Convert(middle);
    return HijriMonthNumber(hijri.Year, hijri.Month);
}

} // namespace

TCalculatedMethod::TCalculatedMethod()
    : FFirstMonth(RunName(RunStart(FirstConvertibleDay()))),
      FLastMonth(RunName(RunStart(LastConvertibleDay()))) {}

void TCalculatedMethod::Months(THijriMonth From, std::span<TMonthSpan> Out) const {
    // Aimed at the middle of the month by the mean lunation, then counted
    // on or back run by run: names advance by one month per run.
    auto const aim =
        EraStartDay() + FloorInt(static_cast<double>(From) * SynodicMonth) + MiddleOfMonth;
    auto start = RunStart(std::clamp(aim, FirstConvertibleDay(), LastConvertibleDay()));
    for (auto name = RunName(start); name != From;) {
        if (name < From) {
            start = NextRunStart(start);
            ++name;
        } else {
            start = PreviousRunStart(start);
            --name;
        }
    }
    for (auto& month : Out) {
        auto const next = NextRunStart(start);
        month = {start, static_cast<int>(next - start)};
        start = next;
    }
}
