#pragma once

#include "engine/Rounding.h"

// Julian Day of a proleptic Gregorian civil date and time; no time zone.
double JulianDay(int Year, int Month, int Day, int Hour, int Minute, int Second);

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
