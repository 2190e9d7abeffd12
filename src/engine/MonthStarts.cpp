/*
 * Checks announced Hijri month starts against a month table, and spreads fixed starts over their
 * neighbouring months. CheckMonthStart refuses a start that is not a month or a date, lies within
 * AnnouncementMargin of the table's ends, or strays too far from the table's own first day. It
 * also refuses one that leaves too few or too many days against its nearest announced neighbours.
 * AddMonthStart stores an accepted start in Starts, sorted by month. SpreadMonthStarts takes a
 * base first day per month and fixed starts, and lists each month whose first day must move so
 * that every month keeps ShortestMonth to LongestMonth days.
 */
#include "engine/MonthStarts.h"

#include "engine/CalculationMethod.h"
#include "engine/CalendarNames.h"
#include "engine/Ranges.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

// The day is checked against the real length of its month, so 31 April is refused.
bool ConvertibleDate(const TDatePack& D) {
    return D.Year >= FirstConvertibleYear && D.Year <= LastConvertibleYear && D.Month >= 1 &&
           D.Month <= 12 && D.Day >= 1 && D.Day <= GregorianMonthLength(D.Year, D.Month);
}

namespace {

int64_t DayOf(const TDatePack& D) {
    return DayNumber(D.Year, D.Month, D.Day);
}

THijriMonth MonthOf(const TMonthStart& Start) {
    return HijriMonthNumber(Start.Year, Start.Month);
}

TStartCheck Refuse(TStartVerdict Verdict, std::string Reason) {
    return {Verdict, std::move(Reason)};
}

// Whether the months from Earlier's to Later's can hold the days between
// their first days; the reason when they cannot.
std::optional<TStartCheck> Misfit(const TMonthStart& Earlier, const TMonthStart& Later) {
    // months counts the months from Earlier to Later, and days the days between their first days.
    // Example: with the two months adjacent (months 1) and 31 days apart, 31 falls outside
    // ShortestMonth..LongestMonth, so a DoesNotFit check is built.
    auto const months = MonthOf(Later) - MonthOf(Earlier);
    auto const days = DayOf(Later.FirstDay) - DayOf(Earlier.FirstDay);
    if (days >= ShortestMonth * months && days <= LongestMonth * months)
        return std::nullopt;
    auto const announced = HijriMonthText(MonthOf(Earlier)) + " beginning on " +
                           IsoDateText(Earlier.FirstDay) + " and " +
                           HijriMonthText(MonthOf(Later)) + " on " + IsoDateText(Later.FirstDay);
    // The reason names one month's length when the two are adjacent, and the total range for
    // several months otherwise.
    auto check = Refuse(
        TStartVerdict::DoesNotFit,
        months == 1 ? "with " + announced + ", " + HijriMonthText(MonthOf(Earlier)) +
                          " would have " + std::to_string(days) + " days; a month has 29 or 30"
                    : "with " + announced + ", the " + std::to_string(months) + " months from " +
                          HijriMonthText(MonthOf(Earlier)) + " would have " + std::to_string(days) +
                          " days; they have " + std::to_string(ShortestMonth * months) + " to " +
                          std::to_string(LongestMonth * months));
    // Both starts and the day count go with the refusal, so a caller can show either side.
    check.Month = MonthOf(Earlier);
    check.LaterMonth = MonthOf(Later);
    check.FirstDay = Earlier.FirstDay;
    check.LaterFirstDay = Later.FirstDay;
    check.Days = days;
    return check;
}

} // namespace

std::string HijriMonthText(THijriMonth Month) {
    auto const month = HijriYearMonth(Month);
    return HijriMonthName(month.Month) + " " + std::to_string(month.Year);
}

std::string IsoDateText(const TDatePack& Date) {
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", Date.Year, Date.Month, Date.Day);
    return text.data();
}

TStartCheck CheckMonthStart(const TMonthTable& Months, const std::vector<TMonthStart>& Starts,
                            const TMonthStart& Start) {
    // Year 0 is refused along with months outside 1..12.
    if (Start.Month < 1 || Start.Month > 12 || Start.Year == 0)
        return Refuse(TStartVerdict::NotAMonth, std::to_string(Start.Year) + "-" +
                                                    std::to_string(Start.Month) +
                                                    " is not a Hijri month");
    if (!ConvertibleDate(Start.FirstDay))
        return Refuse(TStartVerdict::NotADate, IsoDateText(Start.FirstDay) +
                                                   " is not a date of the years " +
                                                   std::to_string(FirstConvertibleYear) + ".." +
                                                   std::to_string(LastConvertibleYear));
    // A month within AnnouncementMargin of either end of the table is refused.
    auto const month = MonthOf(Start);
    if (month < Months.FirstMonth() + AnnouncementMargin ||
        month > Months.LastMonth() - AnnouncementMargin) {
        auto check =
            Refuse(TStartVerdict::OutOfRange, HijriMonthText(month) + " lies outside the calendar");
        check.Month = month;
        return check;
    }
    // Only the nearest announced neighbour on each side bounds it: between
    // two neighbours that fit each other everything fits.
    const TMonthStart* before = nullptr;
    const TMonthStart* after = nullptr;
    for (auto const& other : Starts) {
        auto const otherMonth = MonthOf(other);
        if (otherMonth < month && (!before || otherMonth > MonthOf(*before)))
            before = &other;
        if (otherMonth > month && (!after || otherMonth < MonthOf(*after)))
            after = &other;
    }
    auto const misfitBefore = before ? Misfit(*before, Start) : std::nullopt;
    auto const misfitAfter = after ? Misfit(Start, *after) : std::nullopt;
    auto const own = Months.FirstDay(month);
    auto const day = DayOf(Start.FirstDay);
    // A neighbour in the directly adjacent month that fits the new start lets the start move by up
    // to MaxContinuedShift from the table's day, instead of MaxAnnouncedShift.
    auto const continues = (before && MonthOf(*before) == month - 1 && !misfitBefore) ||
                           (after && MonthOf(*after) == month + 1 && !misfitAfter);
    auto const limit = continues ? MaxContinuedShift : MaxAnnouncedShift;
    // Distance from the table's own first day is checked before either misfit, so TooFar wins when
    // both apply.
    if (std::llabs(day - own) > limit) {
        auto check = Refuse(
            TStartVerdict::TooFar,
            HijriMonthText(month) + " begins on " + IsoDateText(DateFromDayNumber(own)) +
                " by the " + std::string(MethodName(Months.Id())) +
                " method: an announced first day may differ from it by at most " +
                std::to_string(limit) + " days, not " + std::to_string(std::llabs(day - own)));
        check.Month = month;
        check.FirstDay = DateFromDayNumber(own);
        check.Days = std::llabs(day - own);
        check.Limit = limit;
        return check;
    }
    // A misfit with the earlier neighbour is reported ahead of one with the later neighbour.
    if (misfitBefore)
        return *misfitBefore;
    if (misfitAfter)
        return *misfitAfter;
    return {};
}

TStartCheck AddMonthStart(const TMonthTable& Months, std::vector<TMonthStart>& Starts,
                          const TMonthStart& Start) {
    auto check = CheckMonthStart(Months, Starts, Start);
    if (!check.Accepted())
        return check;
    // Any old start for the same month is dropped first. Inserting before the first later month
    // then keeps Starts in month order, given that it was in order before.
    RemoveMonthStart(Starts, Start.Year, Start.Month);
    auto const at = std::find_if(Starts.begin(), Starts.end(), [&](const TMonthStart& Other) {
        return MonthOf(Other) > MonthOf(Start);
    });
    Starts.insert(at, Start);
    return check;
}

// True when a start for that month was removed.
bool RemoveMonthStart(std::vector<TMonthStart>& Starts, int32_t Year, int32_t Month) {
    auto const month = HijriMonthNumber(Year, Month);
    return std::erase_if(Starts,
                         [&](const TMonthStart& Start) { return MonthOf(Start) == month; }) > 0;
}

// The binary search needs Moved sorted by month; a month not in it gives nothing.
std::optional<int64_t> MovedFirstDay(const std::vector<TFixedStart>& Moved, THijriMonth Month) {
    auto const moved = std::lower_bound(
        Moved.begin(), Moved.end(), Month,
        [](const TFixedStart& Start, THijriMonth Wanted) { return Start.Month < Wanted; });
    if (moved != Moved.end() && moved->Month == Month)
        return moved->FirstDay;
    return std::nullopt;
}

// Walks back from the fixed month. Each earlier month's base first day is clamped so the month
// after it keeps ShortestMonth to LongestMonth days up to the start that follows. The walk stops
// at the first month whose base already fits, since every month before it then keeps its base.
// Example: a base day lying LongestMonth + 2 days before a fixed start moves to LongestMonth days
// before it, and the next month back is then measured from that moved day. Entries are appended in
// descending month order.
void SpreadBefore(const TBaseStarts& Base, THijriMonth First, TFixedStart Fixed,
                  std::vector<TFixedStart>& Moved) {
    auto later = Fixed.FirstDay;
    for (auto month = Fixed.Month - 1; month >= First; --month) {
        auto const base = Base(month);
        auto const day = std::clamp(base, later - LongestMonth, later - ShortestMonth);
        if (day == base)
            return;
        Moved.push_back({month, day});
        later = day;
    }
}

// The mirror of SpreadBefore, walking forward from the fixed month and appending in ascending
// month order.
void SpreadAfter(const TBaseStarts& Base, THijriMonth Last, TFixedStart Fixed,
                 std::vector<TFixedStart>& Moved) {
    auto earlier = Fixed.FirstDay;
    for (auto month = Fixed.Month + 1; month <= Last; ++month) {
        auto const base = Base(month);
        auto const day = std::clamp(base, earlier + ShortestMonth, earlier + LongestMonth);
        if (day == base)
            return;
        Moved.push_back({month, day});
        earlier = day;
    }
}

namespace {

// The months strictly between two fixed starts. Each side gives way on its
// own where the two reaches do not meet; where they do, each month is the
// base day brought as little as needed into what both ends allow: a day
// after the one before, and a day the later fixed start can still be
// reached from in whole months of 29 or 30 days.
void SpreadBetween(const TBaseStarts& Base, TFixedStart Earlier, TFixedStart Later,
                   std::vector<TFixedStart>& Moved) {
    // The forward spread from Earlier stops short of Later, and the backward spread from Later
    // stops short of Earlier.
    std::vector<TFixedStart> after;
    SpreadAfter(Base, Later.Month - 1, Earlier, after);
    std::vector<TFixedStart> before;
    SpreadBefore(Base, Earlier.Month + 1, Later, before);
    auto const afterEnd = after.empty() ? Earlier.Month : after.back().Month;    // last moved
    auto const beforeStart = before.empty() ? Later.Month : before.back().Month; // first moved
    // At least one unmoved month separates the two runs, so they cannot affect each other. The
    // backward run is reversed to keep ascending month order.
    if (afterEnd + 1 < beforeStart) {
        Moved.insert(Moved.end(), after.begin(), after.end());
        Moved.insert(Moved.end(), before.rbegin(), before.rend());
        return;
    }
    auto earlier = Earlier.FirstDay;
    for (auto month = Earlier.Month + 1; month < Later.Month; ++month) {
        auto const left = Later.Month - month;
        // low is at least ShortestMonth after the previous start, and late enough that the left
        // remaining months of at most LongestMonth still reach Later. high mirrors it. Example:
        // with left = 2, the day may lie no earlier than Later.FirstDay - 2 * LongestMonth.
        auto const low = std::max(earlier + ShortestMonth, Later.FirstDay - LongestMonth * left);
        auto const high = std::min(earlier + LongestMonth, Later.FirstDay - ShortestMonth * left);
        auto const base = Base(month);
        auto const day = std::clamp(base, low, high);
        if (day != base)
            Moved.push_back({month, day});
        // The next month is bounded by this month's day, whether it moved or not.
        earlier = day;
    }
}

} // namespace

// With Fixed in ascending month order, the result lists the months before the first fixed start,
// each fixed start itself, the months between each pair, and the months after the last. It is then
// in ascending month order, as MovedFirstDay's binary search needs.
std::vector<TFixedStart> SpreadMonthStarts(const TBaseStarts& Base, THijriMonth First,
                                           THijriMonth Last,
                                           const std::vector<TFixedStart>& Fixed) {
    std::vector<TFixedStart> moved;
    if (Fixed.empty())
        return moved;
    std::vector<TFixedStart> head;
    SpreadBefore(Base, First, Fixed.front(), head);
    // SpreadBefore appends in descending order, so the head is reversed.
    moved.insert(moved.end(), head.rbegin(), head.rend());
    for (std::size_t i = 0; i < Fixed.size(); ++i) {
        moved.push_back(Fixed[i]);
        if (i + 1 < Fixed.size())
            SpreadBetween(Base, Fixed[i], Fixed[i + 1], moved);
    }
    SpreadAfter(Base, Last, Fixed.back(), moved);
    return moved;
}
