#pragma once

#include "engine/ConversionStatus.h"
#include "engine/DatePack.h"
#include "engine/Ranges.h"

#include <functional>

constexpr double SynodicMonth = 29.53058796; // mean days, new moon to new moon
constexpr int ObservationHour = 19;          // the Moon is judged at 19:30:00 civil time
constexpr int ObservationMinute = 30;

// Gregorian date to Hijri with a correction of -2..+2 days (a positive one
// converts a later Gregorian day). A correction outside the range converts
// with 0 and says BadCorrection; a date outside 1..9999 (after the shift)
// leaves Hijri untouched and says OutOfRange.
TConversionStatus GregorianToHijri(const TDatePack& Gregorian, int Correction, TDatePack& Hijri);

// Whether GregorianToHijri accepts the date once the correction has shifted
// it: the conversion stops at years 1..9999, so 31 December 9999 with +1 has
// no Hijri date. A correction outside -2..+2 converts with 0, as here.
bool ConvertibleWithCorrection(const TDatePack& Gregorian, int Correction);

// Reads the correction in force; called before every step of the search. A
// correction outside -2..+2 searches with 0.
using TCorrectionSource = std::function<int()>;
// Runs between two steps, so that the program keeps answering its user.
using TStepHook = std::function<void()>;

enum class THijriSearchResult {
    Exact,    // the first day whose conversion is the target
    After,    // no day converts to the target: the first day converting to a later date
    NotFound, // nothing to search in 1..9999; the output is untouched
};

// Searches forward from 40 days before the mean estimate of the target
// month's first day. Ends at the first exact match, or once the
// conversion is more than a month past the target, or at 31 December 9999.
THijriSearchResult HijriToGregorian(const TDatePack& Hijri, TDatePack& Gregorian,
                                    const TCorrectionSource& Correction,
                                    const TStepHook& Step = {});

// The month estimate's walk through the days of the Hijri year: Steps times,
// X grows by a day and gives up a synodic month when it reaches one, which
// Month counts. Exposed so that its shortcut can be checked against the loop.
double WalkSynodicMonths(double X, int Steps, int& Month);

// A test seam: counts forward conversions done since the program started.
long long GregorianToHijriCount();
