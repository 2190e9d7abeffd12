#pragma once

#include "engine/ConversionStatus.h"
#include "engine/DatePack.h"
#include "engine/MonthStarts.h"
#include "engine/MonthTable.h"

#include <functional>
#include <optional>
#include <vector>

// One day as the calendar tells it.
struct THijriDay {
    TDatePack Hijri;
    // A prediction: announcements are in force and the day lies on or after
    // the 30th day of the last announced month, whose end nobody has seen.
    bool Approximate = false;
    // The first day of its month was announced.
    bool Announced = false;
    // The method lends another's month here: Umm al-Qura outside the years
    // of its tables shows the calculated month.
    bool StandIn = false;
    bool operator==(const THijriDay&) const = default;
};

// An announced start left out because it cannot stand with the others.
struct TStartRefusal {
    TMonthStart Start;
    TStartCheck Check;
};

// The one answer to "which Hijri date is this Gregorian day" for every part
// of the program: the months of a calculation method, the user's correction
// (-2..+2; a positive one converts a later Gregorian day, exactly as
// GregorianToHijri does) for every month nobody announced, and the announced
// month starts with the months around them giving way (see
// SpreadMonthStarts). Every month is 29 or 30 days; no Hijri day is skipped
// or told twice. A small value, cheap to copy; the method's table is shared.
class THijriCalendar {
public:
    // The calculated method, no correction, nothing announced.
    THijriCalendar();
    // A correction outside -2..+2 tells every day with 0 (and says
    // BadCorrection when asked). Announced starts that cannot stand (see
    // CheckMonthStart), taken in month order, are left out and listed by
    // Refused().
    THijriCalendar(const TMonthTable& Months, int Correction,
                   const std::vector<TMonthStart>& Starts = {});

    TCalculationMethod Method() const { return FMonths->Id(); }
    const TMonthTable& Months() const { return *FMonths; }
    int Correction() const { return FCorrection; }
    // The announced starts in force, in month order.
    const std::vector<TMonthStart>& Starts() const { return FStarts; }
    const std::vector<TStartRefusal>& Refused() const { return FRefused; }
    // BadCorrection when the correction asked for was outside -2..+2.
    TConversionStatus CorrectionStatus() const;
    // The same method and announced starts with another correction.
    THijriCalendar WithCorrection(int Correction) const;

    // The Hijri date of a Gregorian day. OutOfRange, with Day untouched, for
    // a day that is not a date of 1..9999 or that the correction carries out
    // of that range; BadCorrection when the correction was out of range (the
    // day is told with 0).
    TConversionStatus DayOf(const TDatePack& Gregorian, THijriDay& Day) const;
    // The Gregorian first day of a Hijri month and its length; OutOfRange,
    // with the outputs untouched, for a month not told within 1..9999.
    TConversionStatus FirstDayOf(int32_t Year, int32_t Month, TDatePack& Gregorian,
                                 int* Length = nullptr) const;
    // Whether the day is a prediction (see THijriDay::Approximate).
    bool Approximate(int64_t Day) const;

private:
    int64_t FirstDay(THijriMonth Month) const;
    THijriMonth MonthOf(int64_t Day) const;
    // Lets in together the refused starts that fit once they have each other.
    void AdmitStartsThatHoldEachOther(const TMonthTable& Months);

    const TMonthTable* FMonths;
    int FCorrection = 0;     // as asked
    int FUsedCorrection = 0; // what is applied
    std::vector<TMonthStart> FStarts;
    std::vector<TStartRefusal> FRefused;
    std::vector<TFixedStart> FMoved; // first days that differ from the method's, by month
    std::optional<int64_t> FLastAnnounced;
};

// Hands out the calendar in force when called: the windows ask it each time
// they tell a date, so a confirmed preference applies from then on.
using TCalendarSource = std::function<THijriCalendar()>;
