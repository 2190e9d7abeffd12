#pragma once

#include "engine/Rounding.h"

// Julian Day of a proleptic Gregorian civil date and time; no time zone.
// Inline, so that a call with a constant time of day (the conversion's
// evening) folds the time's divisions away.
inline double JulianDay(int Year, int Month, int Day, int Hour, int Minute, int Second) {
    if (Month <= 2) {
        Year = Year - 1;
        Month = Month + 12;
    }
    auto const a = FloorInt(Year / 100.0);
    auto const b = FloorInt(2 - a + a / 4.0);
    auto const t = (Hour + Minute / 60.0 + Second / 3600.0) / 24; // fraction of the day
    auto const whole = FloorInt(365.25 * (Year + 4712)) + FloorInt(30.6001 * (Month + 1)) + Day;
    return whole + t + b - 63.5;
}

// Signed illuminated fraction of the Moon, -1..+1: positive while it waxes.
double MoonPhase(double JD);

// Whole days since the last new moon seen from the evening of JD, 1..30.
double MoonAge(double JD);

double NormalizeDegrees(double X);
double SinDeg(double X);
double CosDeg(double X);

// The step bound of MoonAge: a sign change with a small product comes within
// about 30 steps, so reaching this means a defect, never a real date.
constexpr int MoonAgeStepLimit = 60;

// MoonAge(JD), remembered by lunation for evenings at 19:30 civil time (a
// Julian Day ending in .3125), so that neighbouring evenings (a page, a year,
// a search) cost a table look-up. Other times of day are counted afresh.
// Safe to call from any thread.
double RememberedMoonAge(double JD);
