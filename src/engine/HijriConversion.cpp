#include "engine/HijriConversion.h"

#include "engine/EngineMessages.h"
#include "engine/Moon.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

constexpr double ForwardEraSlope = 0.97022298;     // Gregorian years per Hijri year, estimate
constexpr double ForwardEraOrigin = 621.578082192; // Gregorian year of the Hijri era, estimate
constexpr double EraSlope = 0.970224044;           // same, for the first day of a Hijri year
constexpr double EraOrigin = 621.574981435;
constexpr double HijriYearDays = 10631.0 / 30; // 10631 days in 30 Hijri years
constexpr int LongTermYears = 3000;            // every 3000 Hijri years add 30/10631 of a year

// Days before each month in a common year.
constexpr int DaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// The start of the reverse search lies this many days before 1 January:
// about fifteen Hijri years begin on 30 or 31 December of the year before.
constexpr int SearchLeadDays = 5;
// The conversion of day 1 of a month may lag its month by one; past two
// months the target is certainly behind.
constexpr int SearchGiveUpMonths = 2;

long long conversions = 0;

constexpr int FirstConvertibleYear = 1;
constexpr int LastConvertibleYear = 9999;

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

bool ConvertibleWithCorrection(const TDatePack& Gregorian, int Correction) {
    auto const shift = std::abs(Correction) <= MaxHijriOffset ? Correction : 0;
    auto const shifted = DayNumber(Gregorian.Year, Gregorian.Month, Gregorian.Day) + shift;
    return shifted >= DayNumber(FirstConvertibleYear, 1, 1) &&
           shifted <= DayNumber(LastConvertibleYear, 12, 31);
}

long long GregorianToHijriCount() {
    return conversions;
}

void GregorianToHijri(const TDatePack& Gregorian, int Correction, TDatePack& Hijri) {
    ++conversions;
    if (Correction > MaxHijriOffset || Correction < -MaxHijriOffset) {
        ShowEngineMessage(OffsetRangeErrorText);
        Correction = 0;
    }
    int y = Gregorian.Year;
    int m = Gregorian.Month;
    int d = Gregorian.Day;

    // A month outside 1..12 cannot be shifted; it is invalid whatever the
    // correction, so it gets the input message instead of a range error.
    if (m < 1 || m > 12) {
        ShowEngineMessage(InputRangeErrorText);
        return;
    }

    // Shift by the correction: a positive one converts a later Gregorian day.
    if (Correction > 0) {
        auto const length = GregorianMonthLength(y, m);
        if (d + Correction <= length) {
            d = d + Correction;
        } else {
            d = d + Correction - length;
            if (m == 12) {
                m = 1;
                y = y + 1;
            } else {
                m = m + 1;
            }
        }
    } else if (d + Correction >= 1) {
        d = d + Correction;
    } else {
        if (m == 1) {
            m = 12;
            y = y - 1;
        } else {
            m = m - 1;
        }
        d = GregorianMonthLength(y, m) + (d + Correction);
    }

    if (!ValidGregorian(y, m, d)) {
        ShowEngineMessage(InputRangeErrorText);
        return;
    }

    // Day of the Gregorian year, then the fractional year.
    auto const leap = GregorianLeap(y) ? 1 : 0;
    auto n = d + DaysBeforeMonth[m - 1]; // [1, 366]
    if (leap == 1 && m > 2)
        n = n + 1;
    if (m == 2 && d > 28 + leap) {
        ShowEngineMessage(InputRangeErrorText);
        return;
    }
    auto const yg = y + static_cast<double>(n) / (365 + leap);

    // Hijri year estimate with its long-term step.
    auto h = (yg - ForwardEraOrigin) / ForwardEraSlope;
    h = h + FloorInt(std::fabs(h) / LongTermYears) * 30 / 10631.0;
    auto hy = FloorInt(h);
    auto const f = h - hy; // [0, 1)

    // Day of the Hijri year, rounded half up from the day's start.
    auto const q = f * 10631 / 30;
    auto const dy = (q - FloorInt(q) < 0.5) ? FloorInt(q) + 1 : FloorInt(q) + 2; // [1, 356]

    // Where Hijri year hy begins, and how far into its first month that is.
    auto const g0 = EraSlope * hy + EraOrigin;
    auto const gy = FloorInt(g0);
    auto const gf = g0 - gy;
    auto const l0 = GregorianLeap(gy) ? 1 : 0;
    auto const s = FloorInt((365 + l0) * gf) + 1; // day of year gy, [1, 366]
    auto const gs = gy + static_cast<double>(s) / (365 + l0);
    auto const h2 = (gs - EraOrigin) / EraSlope;
    auto x = (h2 - FloorInt(h2)) * 10631 / 30 + 1;

    // Month estimate: walk the day of the year through mean synodic months.
    int mon = 1;
    x = WalkSynodicMonths(x, dy - 1, mon);
    auto const hd = FloorInt(x) + 1;
    if (mon == 13) {
        mon = 1;
        hy = hy + 1;
    }

    // The Moon decides the day; the estimate only the month near a boundary.
    auto const jd = JulianDay(y, m, d, ObservationHour, ObservationMinute, 0);
    auto const ma = static_cast<int>(std::lround(MoonAge(jd))); // [1, 30]
    if (hd != ma) {
        if (hd == 1 && ma > 28) {
            mon = mon - 1;
            if (mon == 0) {
                mon = 12;
                hy = hy - 1;
            }
        } else if (hd > 28 && ma < 3) {
            mon = mon + 1;
            if (mon == 13) {
                mon = 1;
                hy = hy + 1;
            }
        }
    }

    // There is no year 0: the year before 1 A.H. is 1 B.H. (-1).
    if (hy < 1)
        hy = hy - 1;

    Hijri.Day = ma;
    Hijri.Month = mon;
    Hijri.Year = hy;
}

THijriSearchResult HijriToGregorian(const TDatePack& Hijri, TDatePack& Gregorian,
                                    const TCorrectionSource& Correction, const TStepHook& Step) {
    auto const startYear = static_cast<long long>(TruncInt(Hijri.Year * EraSlope + EraOrigin));
    auto const firstDay = DayNumber(FirstConvertibleYear, 1, 1);
    auto const lastDay = DayNumber(LastConvertibleYear, 12, 31);
    if (startYear > LastConvertibleYear)
        return THijriSearchResult::NotFound;
    auto day = startYear < 1 ? firstDay
                             : DayNumber(static_cast<int32_t>(startYear), 1, 1) - SearchLeadDays;

    auto const targetMonth = MonthIndex(Hijri);
    bool offsetReported = false;
    std::optional<TDatePack> firstLater;
    for (bool first = true;; first = false, ++day) {
        if (!first && Step)
            Step();
        // Read afresh each step: the user may change it while the search runs.
        auto correction = Correction ? Correction() : 0;
        if (correction > MaxHijriOffset || correction < -MaxHijriOffset) {
            // Told once, not once per day searched; the search goes on with 0.
            if (!offsetReported)
                ShowEngineMessage(OffsetRangeErrorText);
            offsetReported = true;
            correction = 0;
        }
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
