#include "engine/Moon.h"

#include "engine/VectorState.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double J2000 = 2451545.0;     // Julian Day of the epoch J2000.0
constexpr double JulianCentury = 36525; // days
constexpr double NewMoonProductBound =
    0.2; // |phase(X) x phase(X - 1)| below it: a new moon, not a full one
constexpr double Pi = std::numbers::pi;

double Centuries(double JD) {
    return (JD - J2000) / JulianCentury;
}

double MeanElongation(double t) {
    return 297.8502042 + 445267.1115168 * t - 0.00163 * t * t + t * t * t / 545868 -
           t * t * t * t / 113065000;
}

// Amplitudes of the periodic terms of the phase angle, degrees: the
// equation of the centre, the Sun's anomaly, evection, variation, the second
// harmonic of the anomaly and the parallactic term.
constexpr double CentreTerm = 6.289;
constexpr double SunAnomalyTerm = 2.1;
constexpr double EvectionTerm = 1.274;
constexpr double VariationTerm = 0.658;
constexpr double SecondHarmonicTerm = 0.214;
constexpr double ParallacticTerm = 0.11;

// Mean elongation and mean anomalies, polynomials in Julian centuries since
// J2000.0, with the leading periodic terms of the phase angle; degrees.
// Good to a fraction of a day for the civil years 1..9999 the conversion takes.
double PhaseAngle(double JD) {
    auto const t = Centuries(JD);
    auto const elongation = MeanElongation(t);
    auto const moonAnomaly = 134.9634114 + 477198.8676313 * t + 0.008997 * t * t +
                             t * t * t / 69699 - t * t * t * t / 863310000;
    auto const sunAnomaly =
        357.5291092 + 35999.0502909 * t - 0.0001536 * t * t + t * t * t / 24490000;
    auto const e = NormalizeDegrees(elongation);
    auto const s = NormalizeDegrees(sunAnomaly);
    auto const p = NormalizeDegrees(moonAnomaly);
    // 180 - elongation and the periodic terms, added in this order.
    return 180 - e - CentreTerm * SinDeg(p) + SunAnomalyTerm * SinDeg(s) -
           EvectionTerm * SinDeg(NormalizeDegrees(2 * e) - p) - VariationTerm * SinDeg(2 * e) -
           SecondHarmonicTerm * SinDeg(2 * p) - ParallacticTerm * SinDeg(e);
}

// What MoonAge needs of an evening is mostly settled by the mean elongation e
// alone, because the periodic terms move the phase angle i at most the sum of
// their amplitudes away from 180 - e.
constexpr double PeriodicTermsBound = CentreTerm + SunAnomalyTerm + EvectionTerm + VariationTerm +
                                      SecondHarmonicTerm + ParallacticTerm;
static_assert(PeriodicTermsBound > 10.64 && PeriodicTermsBound < 10.65);
// Room for the rounding of the normalization (values below 4e7 degrees).
constexpr double ElongationSlack = 1e-3;
constexpr double SettledLow = PeriodicTermsBound + ElongationSlack;
// Within 40 degrees of full moon, |i| < 50.7 and the illuminated fraction is
// at least 0.8: two such evenings never pass for a new moon.
constexpr double FullMoonZone = 40;
// The mean elongation grows by 12.19075 degrees a day, plus less than 1e-5
// from its higher terms over the years 1..9999.
constexpr double MaxDailyElongation = 12.1908;
// An angle this close to +-180 degrees may give a fraction of exactly 0.
constexpr double DarkMargin = 1e-4;

// Mean elongation in degrees, normalized to within a millionth of a degree;
// a value that the normalization puts just outside [0, 360) lands in the
// new-moon zone, where nothing is taken from it.
double QuickElongation(double JD) {
    auto const e = MeanElongation(Centuries(JD));
    return e - 360 * std::floor(e * (1 / 360.0));
}

// One evening of the count.
struct Evening {
    double JD;
    int Sign;      // +1 or -1 once known; 0 while not, or for a phase of 0 or NaN
    bool NearFull; // |phase| >= 0.8 (or NaN): never half of a new moon
    bool NewMoon;  // |phase| <= 0.034: with any other evening, a product below the bound
    bool HasPhase;
    double Phase;
};

// e in (low, 180 - low): i lies inside (0, 180), the phase is positive; e in
// (180 + low, 360 - low): i in (-180, 0), negative. Within low of 0 or 360
// (the new moon) |i| is at least 158.7, so the fraction is at most 0.034 and
// the sign is that of i, which needs the periodic terms but not the cosine.
// Only by the full moon does the sign stay open, and there it is not needed.
Evening EveningAt(double JD) {
    auto const e = QuickElongation(JD);
    Evening evening{JD, 0, std::fabs(180 - e) <= FullMoonZone, false, false, 0};
    if (e > SettledLow && e < 180 - SettledLow) {
        evening.Sign = 1;
    } else if (e > 180 + SettledLow && e < 360 - SettledLow) {
        evening.Sign = -1;
    } else if (e <= SettledLow || e >= 360 - SettledLow) {
        evening.NewMoon = true;
        auto const i = PhaseAngle(JD);
        if (std::fabs(std::fabs(i) - 180) > DarkMargin) {
            evening.Sign = i > 0 ? 1 : -1;
        } else {
            evening.Phase = MoonPhase(JD);
            evening.HasPhase = true;
            evening.Sign = evening.Phase > 0 ? 1 : (evening.Phase < 0 ? -1 : 0);
        }
    }
    return evening;
}

double PhaseOf(Evening& evening) {
    if (!evening.HasPhase) {
        evening.Phase = MoonPhase(evening.JD);
        evening.HasPhase = true;
    }
    return evening.Phase;
}

// How many evenings before this one are certain to share its settled sign:
// counting back, the elongation falls by at most a day's worth per evening
// and must stay above the lower end of the sign's range.
int EveningsOfSameSign(const Evening& evening) {
    if (evening.NewMoon || evening.Sign == 0)
        return 0;
    auto const floor = evening.Sign > 0 ? SettledLow : 180 + SettledLow;
    auto const room = (QuickElongation(evening.JD) - floor) / MaxDailyElongation;
    return room > 1 ? static_cast<int>(room) - 1 : 0;
}

} // namespace

double NormalizeDegrees(double X) {
    if (X >= 0)
        return X - 360 * FloorInt(X / 360);
    // A negative exact multiple of 360 gives 360, not 0.
    return X - 360 * CeilInt(X / 360) + 360;
}

double SinDeg(double X) {
    return std::sin(NormalizeDegrees(X) * Pi / 180);
}
double CosDeg(double X) {
    return std::cos(NormalizeDegrees(X) * Pi / 180);
}

double MoonPhase(double JD) {
    auto const i = PhaseAngle(JD);
    auto const k = (CosDeg(i) + 1) / 2; // illuminated fraction, [0, 1]
    return k * (i / std::fabs(i));
}

// Counts back in whole days to the first waxing evening after the last new
// moon: the count stops where two successive evenings differ in sign with a
// product below 0.2. The result is that of the plain loop, evening for
// evening; it is only found with less work: a step's "evening before" is the
// next step's evening, runs of evenings of one settled sign are counted at
// once, and the seven sines of a full phase are computed only where the mean
// elongation leaves the outcome of a step open.
double MoonAge(double JD) {
    ClearUpperVectorState();
    int count = 0;
    auto dayBefore = EveningAt(JD - 1);
    Evening a{};
    if (dayBefore.Sign < 0 || (dayBefore.Sign == 0 && PhaseOf(dayBefore) <= 0)) {
        a = dayBefore;
        count = 1;
    } else {
        a = EveningAt(JD);
    }
    for (int step = 0; step < MoonAgeStepLimit; ++step) {
        // x steps back one day at a time, as in the plain count, so that it
        // takes the very same values.
        if (auto const run = std::min(EveningsOfSameSign(a), MoonAgeStepLimit - 1 - step);
            run > 0) {
            auto x = a.JD;
            for (int i = 0; i < run; ++i)
                x = x - 1;
            count += run;
            step += run;
            a = EveningAt(x);
        }
        auto b = EveningAt(a.JD - 1);
        bool const sameSign = a.Sign != 0 && a.Sign == b.Sign;
        bool stops = false;
        if (sameSign || (a.NearFull && b.NearFull)) {
            stops = false;
        } else if (a.Sign != 0 && b.Sign != 0 && (a.NewMoon || b.NewMoon)) {
            stops = true; // opposite signs, and one fraction is at most 0.034
        } else {
            auto const pa = PhaseOf(a);
            auto const pb = PhaseOf(b);
            bool const samePhaseSign = (pa > 0 && pb > 0) || (pa < 0 && pb < 0);
            stops = !samePhaseSign && std::fabs(pa * pb) < NewMoonProductBound;
        }
        if (stops)
            break;
        ++count;
        a = b;
    }
    return count;
}

namespace {

// The lunation table. MoonAge counts back to the latest first waxing evening
// F (a "stop") at or before its start, so every evening after F and before
// the next stop has the age evening - F; one entry says so for a whole
// lunation. An entry packs F's day (the whole part of its Julian Day, below
// 2^23 for the years 1..9999) above the number of evenings after F that it
// covers (1..30, never 0: an entry of 0 is empty). It lives in the slot of
// F's half lunation: stops lie a lunation apart, so two never share a
// slot but 662 years apart, and a look-up checks the day it finds. Each slot
// is one atomic word written whole, and an entry depends only on its F, so
// threads may read, write and overwrite slots in any order.
constexpr double RememberedFraction = 0.3125; // 19:30 civil time, as a Julian Day
constexpr int64_t HalfLunationThousandths = 14765;
constexpr int LunationSlots = 1 << 14;
constexpr int CoverBits = 5;
constexpr uint32_t CoverMask = (1u << CoverBits) - 1;
constexpr int64_t MaxRememberedDay = (int64_t{1} << (32 - CoverBits)) - 1;
constexpr int LongestLunation = 30; // ages run 1..30

std::atomic<uint32_t> lunations[LunationSlots];

int64_t HalfLunation(int64_t day) {
    return day * 1000 / HalfLunationThousandths;
}
std::atomic<uint32_t>& SlotOf(int64_t halfLunation) {
    return lunations[static_cast<size_t>(halfLunation) & (LunationSlots - 1)];
}

// The age of evening `day` from the table, or 0 when no entry covers it.
int LookUpAge(int64_t day) {
    auto const last = HalfLunation(day - 1);
    auto const first = HalfLunation(day - LongestLunation);
    for (auto half = last; half >= first; --half) {
        auto const entry = SlotOf(half).load(std::memory_order_relaxed);
        auto const stop = static_cast<int64_t>(entry >> CoverBits);
        if (stop < day && day <= stop + static_cast<int64_t>(entry & CoverMask))
            return static_cast<int>(day - stop);
    }
    return 0;
}

// Enters the lunation that begins at the stop `stop`, whose evening is
// stopJD. The age of the evening 30 days on tells where the next stop lies:
// 30 means none before it (all 30 evenings are covered), a smaller age c a
// stop at stop + 30 - c, and the evenings before that one are covered.
void Remember(int64_t stop, double stopJD) {
    if (stop <= 0 || stop > MaxRememberedDay)
        return;
    auto& slot = SlotOf(HalfLunation(stop));
    if ((slot.load(std::memory_order_relaxed) >> CoverBits) == static_cast<uint32_t>(stop))
        return;
    auto const later = static_cast<int>(MoonAge(stopJD + LongestLunation));
    auto const covered = later == LongestLunation ? LongestLunation : LongestLunation - later - 1;
    if (later < 1 || later > LongestLunation || covered < 1)
        return;
    slot.store(static_cast<uint32_t>(stop) << CoverBits | static_cast<uint32_t>(covered),
               std::memory_order_relaxed);
}

} // namespace

double RememberedMoonAge(double JD) {
    ClearUpperVectorState();
    auto const whole = std::floor(JD);
    if (!(JD - whole == RememberedFraction) || whole <= 0 ||
        whole > static_cast<double>(MaxRememberedDay))
        return MoonAge(JD);
    auto const day = static_cast<int64_t>(whole);
    if (auto const age = LookUpAge(day))
        return age;
    auto const age = MoonAge(JD);
    if (age >= 1 && age <= LongestLunation)
        Remember(day - static_cast<int64_t>(age), JD - age);
    return age;
}
