#pragma once

#include "engine/DatePack.h"
#include "engine/MonthTable.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A Hijri month's first day as announced: by an authority, a mosque, or the
// user who saw (or did not see) the new crescent.
struct TMonthStart {
    int32_t Year = 0;   // Hijri
    int32_t Month = 0;  // 1..12
    TDatePack FirstDay; // Gregorian
    bool operator==(const TMonthStart&) const = default;
};

// How far an announced first day may lie from the method's own: a sighting
// comes a day or two either side of any calculation, and the user's
// correction (up to two days) may stand on top of that.
constexpr int MaxAnnouncedShift = 3;
// How far a start may lie that continues an announced month, 29 or 30 days
// from its announced neighbour: month after month of answers to the
// crescent question follow the user's sky, which the correction already
// puts up to two days from the method's, and the next answer may then lie
// a day beyond MaxAnnouncedShift. Bounded all the same.
constexpr int MaxContinuedShift = MaxAnnouncedShift + 2;
// Announcements stay this many months inside a method's table, so that the
// months that give way around them always exist.
constexpr int AnnouncementMargin = 12;

enum class TStartVerdict {
    Accepted,
    NotAMonth,  // the Hijri month is not 1..12
    NotADate,   // the first day is not a day of the Gregorian years 1..9999
    OutOfRange, // the month lies outside the calendar
    TooFar,     // more than MaxAnnouncedShift (MaxContinuedShift) days from the method's first day
    DoesNotFit, // with the starts announced already, a month would not be 29 or 30 days
};

struct TStartCheck {
    TStartVerdict Verdict = TStartVerdict::Accepted;
    std::string Reason; // one sentence for the user; empty when accepted
    // The figures Reason is made of, for a text in the user's language.
    // OutOfRange and TooFar: the month checked; TooFar also the method's own
    // first day, the days between and the limit. DoesNotFit: the two announced starts
    // that do not fit and the days between their first days.
    THijriMonth Month = 0;
    THijriMonth LaterMonth = 0;
    TDatePack FirstDay{};
    TDatePack LaterFirstDay{};
    int64_t Days = 0;
    int Limit = 0; // TooFar: the most days the start might have moved
    bool Accepted() const { return Verdict == TStartVerdict::Accepted; }
};

// Whether Start can stand beside Starts (any order; an entry for Start's own
// month is the one Start replaces and is not held against it) on the months
// of Months. Every month between two announced starts must come out 29 or 30
// days, whatever the correction.
TStartCheck CheckMonthStart(const TMonthTable& Months, const std::vector<TMonthStart>& Starts,
                            const TMonthStart& Start);
// CheckMonthStart, and when accepted puts Start in Starts (replacing the
// entry for its month), which stay in month order.
TStartCheck AddMonthStart(const TMonthTable& Months, std::vector<TMonthStart>& Starts,
                          const TMonthStart& Start);
// False when no start of that month was there.
bool RemoveMonthStart(std::vector<TMonthStart>& Starts, int32_t Year, int32_t Month);

// A month whose first day is fixed (announced, or another method's month
// beside a stand-in) or moved to make room for one.
struct TFixedStart {
    THijriMonth Month = 0;
    int64_t FirstDay = 0;
    bool operator==(const TFixedStart&) const = default;
};
// The first day a month would have without any fixed start.
using TBaseStarts = std::function<int64_t(THijriMonth)>;

// The first days that differ from Base once the Fixed ones (in month order,
// each pair fitting) are in place, in month order, the fixed ones included.
// A neighbour that would be left 28 or 31 days (or further off) gives way:
// its other end moves towards it, as far as needed, and the next month out
// likewise, until the months meet Base again; never past another fixed start.
// Months before First and after Last are never moved.
std::vector<TFixedStart> SpreadMonthStarts(const TBaseStarts& Base, THijriMonth First,
                                           THijriMonth Last, const std::vector<TFixedStart>& Fixed);
// The first day Moved (in month order) holds for Month, if any.
std::optional<int64_t> MovedFirstDay(const std::vector<TFixedStart>& Moved, THijriMonth Month);
// The months before Fixed that give way to it, latest first, down to First.
void SpreadBefore(const TBaseStarts& Base, THijriMonth First, TFixedStart Fixed,
                  std::vector<TFixedStart>& Moved);
// The months after Fixed that give way to it, up to Last.
void SpreadAfter(const TBaseStarts& Base, THijriMonth Last, TFixedStart Fixed,
                 std::vector<TFixedStart>& Moved);

// "Ramadhan 1447": a Hijri month for messages.
std::string HijriMonthText(THijriMonth Month);
// "2026-02-18".
std::string IsoDateText(const TDatePack& Date);
// Whether Date is a day of the years 1..9999 (a hand-written one may be no
// date at all: "2026-13-01").
bool ConvertibleDate(const TDatePack& Date);
