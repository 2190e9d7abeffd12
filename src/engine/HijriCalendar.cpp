#include "engine/HijriCalendar.h"

#include "engine/CalculatedMethod.h"
#include "engine/HijriConversion.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The days the conversion takes, 1 January 1 to 31 December 9999, as day
// numbers (1 January 1 is day 1).
constexpr int64_t FirstConvertibleDay = 1;
constexpr int64_t LastConvertibleDay = 3652059;

bool RealDate(const TDatePack& D) {
    return D.Month >= 1 && D.Month <= 12 && D.Day >= 1 &&
           D.Day <= GregorianMonthLength(D.Year, D.Month);
}

THijriMonth MonthOfStart(const TMonthStart& Start) {
    return HijriMonthNumber(Start.Year, Start.Month);
}

} // namespace

THijriCalendar::THijriCalendar() : THijriCalendar(CalculatedMonths(), 0) {}

THijriCalendar::THijriCalendar(const TMonthTable& Months, int Correction,
                               const std::vector<TMonthStart>& Starts)
    : FMonths(&Months), FCorrection(Correction),
      FUsedCorrection(std::abs(Correction) <= MaxHijriOffset ? Correction : 0) {
    auto sorted = Starts;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TMonthStart& A, const TMonthStart& B) {
        return MonthOfStart(A) < MonthOfStart(B);
    });
    // In order, so that the later of two entries for one month replaces the
    // earlier.
    for (auto const& start : sorted)
        if (auto check = AddMonthStart(Months, FStarts, start); !check.Accepted())
            FRefused.push_back({start, std::move(check)});
    // A start is judged against the starts already in: the month after it,
    // judged later, was not there yet, so a start that month continues was
    // held to the tighter limit of a start on its own. Judged again against
    // all that are in, as the entry of a single start judges it, until none
    // more comes in; what is in stays in.
    for (bool added = true; added;) {
        added = false;
        for (auto refused = FRefused.begin(); refused != FRefused.end();) {
            auto const month = MonthOfStart(refused->Start);
            bool const taken = std::any_of(FStarts.begin(), FStarts.end(), [&](const auto& In) {
                return MonthOfStart(In) == month;
            });
            if (refused->Check.Verdict == TStartVerdict::TooFar && !taken &&
                AddMonthStart(Months, FStarts, refused->Start).Accepted()) {
                refused = FRefused.erase(refused);
                added = true;
            } else {
                ++refused;
            }
        }
    }
    AdmitStartsThatHoldEachOther(Months);
    if (FStarts.empty())
        return;
    std::vector<TFixedStart> fixed;
    for (auto const& start : FStarts)
        fixed.push_back({MonthOfStart(start),
                         DayNumber(start.FirstDay.Year, start.FirstDay.Month, start.FirstDay.Day)});
    FLastAnnounced = fixed.back().FirstDay;
    auto const base = [this](THijriMonth Month) {
        return FMonths->FirstDay(Month) - FUsedCorrection;
    };
    FMoved = SpreadMonthStarts(base, Months.FirstMonth(), Months.LastMonth(), fixed);
}

void THijriCalendar::AdmitStartsThatHoldEachOther(const TMonthTable& Months) {
    // Starts too far from the method on their own may continue each other:
    // announced months in a row, each 4 or 5 days off, whose run began at a
    // start since withdrawn. Judged one at a time, each waits for the other
    // and neither comes in; a single one, entered now, would be refused for
    // the others' sake. Each is judged against all the others and the
    // starts in; one that still fails leaves the group, and the rest are
    // judged again; those left come in together. Only a start beside
    // another such month can gain from this.
    std::vector<TMonthStart> group;
    auto const inGroup = [&group](THijriMonth Month) {
        return std::find_if(group.begin(), group.end(),
                            [&](const TMonthStart& Start) { return MonthOfStart(Start) == Month; });
    };
    for (auto const& refused : FRefused) {
        auto const month = MonthOfStart(refused.Start);
        // Too far even for a continued month: nothing can hold it.
        if (refused.Check.Verdict != TStartVerdict::TooFar ||
            refused.Check.Days > MaxContinuedShift ||
            std::any_of(FStarts.begin(), FStarts.end(),
                        [&](const TMonthStart& In) { return MonthOfStart(In) == month; }))
            continue;
        // The later entry of one month counts, as above.
        if (auto const same = inGroup(month); same != group.end())
            *same = refused.Start;
        else
            group.push_back(refused.Start);
    }
    std::erase_if(group, [&](const TMonthStart& Start) {
        auto const month = MonthOfStart(Start);
        return inGroup(month - 1) == group.end() && inGroup(month + 1) == group.end();
    });
    // From the latest month back: of two that do not fit each other, the
    // later leaves, as when the starts are judged in month order.
    for (bool dropped = true; dropped && !group.empty();) {
        dropped = false;
        for (std::size_t i = group.size(); i-- > 0;) {
            auto others = FStarts;
            others.insert(others.end(), group.begin(), group.end());
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(FStarts.size() + i));
            if (!CheckMonthStart(Months, others, group[i]).Accepted()) {
                group.erase(group.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
                break;
            }
        }
    }
    for (auto const& start : group) {
        auto const at = std::find_if(FStarts.begin(), FStarts.end(), [&](const TMonthStart& In) {
            return MonthOfStart(In) > MonthOfStart(start);
        });
        FStarts.insert(at, start);
        std::erase_if(FRefused,
                      [&](const TStartRefusal& Refused) { return Refused.Start == start; });
    }
}

THijriCalendar THijriCalendar::WithCorrection(int Correction) const {
    return THijriCalendar(*FMonths, Correction, FStarts);
}

int64_t THijriCalendar::FirstDay(THijriMonth Month) const {
    if (!FMoved.empty())
        if (auto const moved = MovedFirstDay(FMoved, Month))
            return *moved;
    return FMonths->FirstDay(Month) - FUsedCorrection;
}

THijriMonth THijriCalendar::MonthOf(int64_t Day) const {
    // The method's month of the corrected day, then the few days that
    // announced starts move a boundary.
    auto const shifted =
        std::clamp(Day + FUsedCorrection, FMonths->FirstToldDay(), FMonths->LastToldDay());
    auto month = FMonths->MonthOf(shifted);
    while (month > FMonths->FirstMonth() && FirstDay(month) > Day)
        --month;
    while (month < FMonths->LastMonth() && FirstDay(month + 1) <= Day)
        ++month;
    return month;
}

TConversionStatus THijriCalendar::CorrectionStatus() const {
    return FUsedCorrection == FCorrection ? TConversionStatus::Converted
                                          : TConversionStatus::BadCorrection;
}

bool THijriCalendar::Approximate(int64_t Day) const {
    return FLastAnnounced && Day >= *FLastAnnounced + ShortestMonth;
}

TConversionStatus THijriCalendar::DayOf(const TDatePack& Gregorian, THijriDay& Day) const {
    // A year beside 1..9999 may still be carried into it by the correction.
    if (!RealDate(Gregorian) || Gregorian.Year < FirstConvertibleYear - 1 ||
        Gregorian.Year > LastConvertibleYear + 1)
        return TConversionStatus::OutOfRange;
    auto const day = DayNumber(Gregorian.Year, Gregorian.Month, Gregorian.Day);
    auto const shifted = day + FUsedCorrection;
    if (shifted < FirstConvertibleDay || shifted > LastConvertibleDay)
        return TConversionStatus::OutOfRange;
    THijriMonth month = 0;
    int64_t first = 0;
    if (FMoved.empty()) {
        // Nothing announced: the method's month of the corrected day.
        auto const at = FMonths->MonthAt(shifted);
        month = at.Month;
        first = at.FirstDay - FUsedCorrection;
    } else {
        month = MonthOf(day);
        first = FirstDay(month);
    }
    auto const name = HijriYearMonth(month);
    Day.Hijri = {static_cast<int32_t>(day - first + 1), name.Month, name.Year};
    Day.Approximate = Approximate(day);
    Day.Announced = std::any_of(FStarts.begin(), FStarts.end(), [&](const TMonthStart& Start) {
        return MonthOfStart(Start) == month;
    });
    Day.StandIn = !FMonths->Method().OwnMonth(month);
    return CorrectionStatus();
}

TConversionStatus THijriCalendar::FirstDayOf(int32_t Year, int32_t Month, TDatePack& Gregorian,
                                             int* Length) const {
    if (Month < 1 || Month > 12 || Year == 0)
        return TConversionStatus::OutOfRange;
    auto const month = HijriMonthNumber(Year, Month);
    if (month < FMonths->FirstMonth() || month > FMonths->LastMonth())
        return TConversionStatus::OutOfRange;
    auto const first = FirstDay(month);
    if (first < FirstConvertibleDay || first > LastConvertibleDay)
        return TConversionStatus::OutOfRange;
    Gregorian = DateFromDayNumber(first);
    if (Length)
        *Length = static_cast<int>(FirstDay(month + 1) - first);
    return CorrectionStatus();
}
