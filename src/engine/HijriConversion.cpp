#include "engine/HijriConversion.h"

#include "engine/Moon.h"
#include "engine/Rounding.h"
#include "engine/VectorState.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

constexpr double ForwardEraSlope = 0.97022298;     // Gregorian years per Hijri year, estimate
constexpr double ForwardEraOrigin = 621.578082192; // Gregorian year of the Hijri era, estimate
constexpr double EraSlope = 0.970224044;           // same, for the first day of a Hijri year
constexpr double EraOrigin = 621.574981435;
constexpr int HijriCycleDays = 10631; // days in a cycle of
constexpr int HijriCycleYears = 30;   // this many Hijri years
constexpr double HijriYearDays = static_cast<double>(HijriCycleDays) / HijriCycleYears;
constexpr int LongTermYears = 3000; // every 3000 Hijri years add 30/10631 of a year

// The reconcile step's month boundary: a Moon age above LateInMonth is one of
// the last two days of a month, one below EarlyInMonth one of the first two.
constexpr int LateInMonth = 28;
constexpr int EarlyInMonth = 3;
// Where a month count runs past the last month of the year.
constexpr int MonthAfterLast = 13;

// Days before each month in a common year.
constexpr int DaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// The reverse search starts this many days before the mean estimate of the
// target month's first day: the conversion's own estimate strays from the
// mean by a few days at most in the years it is asked for, and days before
// the target month cost a conversion each.
constexpr int SearchLeadDays = 40;
// Mean Gregorian year, for the day of the year on which a Hijri year begins.
constexpr double MeanGregorianYearDays = 365.2425;
// The conversion of day 1 of a month may lag its month by one; past two
// months the target is certainly behind.
constexpr int SearchGiveUpMonths = 2;

// Atomic, so that conversions on several threads count without a data race.
std::atomic<long long> conversions{0};

bool ValidGregorian(int y, int m, int d) {
    if (y < FirstConvertibleYear || y > LastConvertibleYear || m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    return !(d == 31 && (m == 2 || m == 4 || m == 6 || m == 9 || m == 11));
}

long long MonthIndex(const TDatePack& d) {
    return static_cast<long long>(d.Year) * 12 + d.Month;
}

int CompareHijri(const TDatePack& a, const TDatePack& b) {
    if (a.Year != b.Year)
        return a.Year < b.Year ? -1 : 1;
    if (a.Month != b.Month)
        return a.Month < b.Month ? -1 : 1;
    if (a.Day != b.Day)
        return a.Day < b.Day ? -1 : 1;
    return 0;
}

} // namespace

// Adds 1 to X Steps times, taking off a synodic month (and counting it in
// Month) whenever X reaches one, with the very roundings of that loop. Once X
// lies in [16, SynodicMonth), every value it takes from then on is a multiple
// of 2^-48 below 31: each addition is exact, and so is each subtraction (X
// and the month are within a factor of two of each other). From there the
// walk is integer arithmetic in units of 2^-48, done at once; before, and for
// a start beyond a month, it is walked literally, roundings and all.
double WalkSynodicMonths(double X, int Steps, int& Month) {
    constexpr double Unit = 0x1p-48;
    while (Steps > 0 && !(X >= 16 && X < SynodicMonth)) {
        X = X + 1;
        if (X >= SynodicMonth) {
            X = X - SynodicMonth;
            Month = Month + 1;
        }
        --Steps;
    }
    if (Steps == 0)
        return X;
    auto const month = static_cast<int64_t>(SynodicMonth / Unit);
    auto const reach = static_cast<int64_t>(X / Unit) +
                       static_cast<int64_t>(Steps) * static_cast<int64_t>(1 / Unit);
    auto const wraps = reach / month;
    Month = Month + static_cast<int>(wraps);
    return static_cast<double>(reach - wraps * month) * Unit;
}

namespace {

// The correction in force: one outside -2..+2 converts with 0.
int EffectiveCorrection(int Correction) {
    return std::abs(Correction) <= MaxHijriOffset ? Correction : 0;
}

// Shifts a valid date by a correction of -2..+2 days; a positive one converts
// a later Gregorian day. The date may leave 1..9999 (the caller checks).
TDatePack ShiftByCorrection(TDatePack date, int correction) {
    if (correction > 0) {
        auto const length = GregorianMonthLength(date.Year, date.Month);
        if (date.Day + correction <= length) {
            date.Day = date.Day + correction;
        } else {
            date.Day = date.Day + correction - length;
            if (date.Month == 12) {
                date.Month = 1;
                date.Year = date.Year + 1;
            } else {
                date.Month = date.Month + 1;
            }
        }
    } else if (date.Day + correction >= 1) {
        date.Day = date.Day + correction;
    } else {
        if (date.Month == 1) {
            date.Month = 12;
            date.Year = date.Year - 1;
        } else {
            date.Month = date.Month - 1;
        }
        date.Day = GregorianMonthLength(date.Year, date.Month) + (date.Day + correction);
    }
    return date;
}

// The shifted date, or nothing where the conversion does not take it: the
// month must be one of twelve before it can be shifted, and the result must
// be a real day of 1..9999.
std::optional<TDatePack> ShiftedConvertible(const TDatePack& Gregorian, int Correction) {
    if (Gregorian.Month < 1 || Gregorian.Month > 12)
        return std::nullopt;
    auto const shifted = ShiftByCorrection(Gregorian, Correction);
    if (!ValidGregorian(shifted.Year, shifted.Month, shifted.Day) ||
        shifted.Day > GregorianMonthLength(shifted.Year, shifted.Month))
        return std::nullopt;
    return shifted;
}

// Day of the Gregorian year, [1, 366].
int DayOfYear(const TDatePack& date) {
    auto n = date.Day + DaysBeforeMonth[date.Month - 1];
    if (GregorianLeap(date.Year) && date.Month > 2)
        n = n + 1;
    return n;
}

// Fractional years to days of the Hijri year, as 10631 days in 30 years.
double HijriYearsToDays(double years) {
    return years * HijriYearDays;
}

struct HijriYearEstimate {
    int Year;      // may be 0 or below: before the era
    int DayOfYear; // [1, 356]
};

// The Hijri year of a date from the mean length of the Hijri year, with its
// long-term step, and the day of that year, rounded half up from the day's
// start.
HijriYearEstimate EstimateHijriYear(const TDatePack& date, int dayOfYear) {
    auto const yearDays = 365 + (GregorianLeap(date.Year) ? 1 : 0);
    auto const yg = date.Year + static_cast<double>(dayOfYear) / yearDays;
    auto h = (yg - ForwardEraOrigin) / ForwardEraSlope;
    h = h + FloorInt(std::fabs(h) / LongTermYears) * HijriCycleYears /
                static_cast<double>(HijriCycleDays);
    auto const year = FloorInt(h);
    auto const q = HijriYearsToDays(h - year); // f in [0, 1)
    auto const day = (q - FloorInt(q) < 0.5) ? FloorInt(q) + 1 : FloorInt(q) + 2;
    return {year, day};
}

struct MonthEstimate {
    int Year;
    int Month;
    int Day; // the estimate's day of the month
};

// Where Hijri year `estimate.Year` begins, how far into a mean month that is,
// and from there the walk through mean synodic months to the day.
MonthEstimate EstimateMonth(const HijriYearEstimate& estimate) {
    auto const g0 = EraSlope * estimate.Year + EraOrigin;
    auto const gy = FloorInt(g0);
    auto const gf = g0 - gy;
    auto const yearDays = 365 + (GregorianLeap(gy) ? 1 : 0);
    auto const s = FloorInt(yearDays * gf) + 1; // day of year gy, [1, 366]
    auto const gs = gy + static_cast<double>(s) / yearDays;
    auto const h2 = (gs - EraOrigin) / EraSlope;
    auto x = HijriYearsToDays(h2 - FloorInt(h2)) + 1;

    MonthEstimate month{estimate.Year, 1, 0};
    x = WalkSynodicMonths(x, estimate.DayOfYear - 1, month.Month);
    month.Day = FloorInt(x) + 1;
    if (month.Month == MonthAfterLast) {
        month.Month = 1;
        month.Year = month.Year + 1;
    }
    return month;
}

// The Moon decides the day; the estimate only the month, and only across a
// boundary where the two disagree by a day or two: an estimate on day 1
// with the Moon at the end of a month is the previous month, an estimate at
// the end with the Moon at the start is the next. A larger lag stays.
TDatePack ReconcileWithMoon(MonthEstimate month, int moonAge) {
    if (month.Day != moonAge) {
        if (month.Day == 1 && moonAge > LateInMonth) {
            month.Month = month.Month - 1;
            if (month.Month == 0) {
                month.Month = 12;
                month.Year = month.Year - 1;
            }
        } else if (month.Day > LateInMonth && moonAge < EarlyInMonth) {
            month.Month = month.Month + 1;
            if (month.Month == MonthAfterLast) {
                month.Month = 1;
                month.Year = month.Year + 1;
            }
        }
    }
    // There is no year 0: the year before 1 A.H. is 1 B.H. (-1).
    if (month.Year < 1)
        month.Year = month.Year - 1;
    return TDatePack{moonAge, month.Month, month.Year};
}

} // namespace

bool ConvertibleWithCorrection(const TDatePack& Gregorian, int Correction) {
    return ShiftedConvertible(Gregorian, EffectiveCorrection(Correction)).has_value();
}

long long GregorianToHijriCount() {
    return conversions.load(std::memory_order_relaxed);
}

const char* ConversionStatusText(TConversionStatus Status) {
    switch (Status) {
    case TConversionStatus::OutOfRange:
        return InputRangeErrorText;
    case TConversionStatus::BadCorrection:
        return OffsetRangeErrorText;
    case TConversionStatus::Converted:
        break;
    }
    return "";
}

TConversionStatus GregorianToHijri(const TDatePack& Gregorian, int Correction, TDatePack& Hijri) {
    ClearUpperVectorState();
    conversions.fetch_add(1, std::memory_order_relaxed);
    auto const shifted = ShiftedConvertible(Gregorian, EffectiveCorrection(Correction));
    if (!shifted)
        return TConversionStatus::OutOfRange;
    auto const estimate = EstimateMonth(EstimateHijriYear(*shifted, DayOfYear(*shifted)));
    auto const jd = JulianDay(shifted->Year, shifted->Month, shifted->Day, ObservationHour,
                              ObservationMinute, 0);
    // The age is a whole number held as a double: the conversion to int is exact.
    Hijri = ReconcileWithMoon(estimate, static_cast<int>(RememberedMoonAge(jd)));
    return EffectiveCorrection(Correction) == Correction ? TConversionStatus::Converted
                                                         : TConversionStatus::BadCorrection;
}

THijriSearchResult HijriToGregorian(const TDatePack& Hijri, TDatePack& Gregorian,
                                    const TCorrectionSource& Correction, const TStepHook& Step) {
    auto const startYear = static_cast<long long>(TruncInt(Hijri.Year * EraSlope + EraOrigin));
    auto const firstDay = DayNumber(FirstConvertibleYear, 1, 1);
    auto const lastDay = DayNumber(LastConvertibleYear, 12, 31);
    if (startYear > LastConvertibleYear)
        return THijriSearchResult::NotFound;
    auto day = firstDay;
    if (startYear >= 1) {
        // The year's mean first day, then the months before the target's.
        auto const start = Hijri.Year * EraSlope + EraOrigin;
        auto const monthsBefore = std::clamp(Hijri.Month, 1, 12) - 1;
        day = DayNumber(static_cast<int32_t>(startYear), 1, 1) +
              FloorInt((start - static_cast<double>(startYear)) * MeanGregorianYearDays) +
              FloorInt(monthsBefore * SynodicMonth) - SearchLeadDays;
        day = std::clamp(day, firstDay, lastDay);
    }

    auto const targetMonth = MonthIndex(Hijri);
    std::optional<TDatePack> firstLater;
    for (bool first = true;; first = false, ++day) {
        if (!first && Step)
            Step();
        // Read afresh each step: the user may change it while the search runs.
        auto const correction = EffectiveCorrection(Correction ? Correction() : 0);
        // Keep the shifted day inside 1..9999, where the conversion is defined.
        if (day + correction > lastDay)
            break;
        if (day + correction < firstDay)
            continue;
        auto const candidate = DateFromDayNumber(day);
        TDatePack converted{};
        GregorianToHijri(candidate, correction, converted);
        auto const order = CompareHijri(converted, Hijri);
        if (order == 0) {
            Gregorian = candidate;
            return THijriSearchResult::Exact;
        }
        if (order > 0) {
            if (!firstLater)
                firstLater = candidate;
            // A day converting to the target may still follow a later one
            // when the month estimate leads; once well past, none will.
            auto const ahead = MonthIndex(converted) - targetMonth;
            if (ahead >= SearchGiveUpMonths || (ahead == 1 && converted.Day > Hijri.Day))
                break;
        }
    }
    if (!firstLater)
        return THijriSearchResult::NotFound;
    Gregorian = *firstLater;
    return THijriSearchResult::After;
}
