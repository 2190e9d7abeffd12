#include "engine/Moon.h"

#include <cmath>

namespace {

constexpr double J2000 = 2451545.0;     // Julian Day of the epoch J2000.0
constexpr double JulianCentury = 36525; // days
constexpr double NewMoonProductBound =
    0.2; // |phase(X) x phase(X - 1)| below it: a new moon, not a full one
constexpr double Pi = 3.14159265358979323851;

} // namespace

int FloorInt(double X) {
    return static_cast<int>(std::floor(X));
}
int CeilInt(double X) {
    return static_cast<int>(std::ceil(X));
}
int TruncInt(double X) {
    return static_cast<int>(std::trunc(X));
}

double JulianDay(int Year, int Month, int Day, int Hour, int Minute, int Second) {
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

// Mean elongation and mean anomalies, polynomials in Julian centuries since
// J2000.0, with the leading periodic terms of the phase angle; degrees.
// Good to a fraction of a day for the civil years 1..9999 the conversion takes.
namespace {

double Centuries(double JD) {
    return (JD - J2000) / JulianCentury;
}

double MeanElongation(double t) {
    return 297.8502042 + 445267.1115168 * t - 0.00163 * t * t + t * t * t / 545868 -
           t * t * t * t / 113065000;
}

// The periodic terms of the phase angle move it at most this far from
// 180 - e: 6.289 + 2.1 + 1.274 + 0.658 + 0.214 + 0.11 degrees.
constexpr double PeriodicTermsBound = 10.645;
// Far above the rounding error of the terms (about 1e-12 degrees).
constexpr double SignMargin = 1e-6;

// The sign of MoonPhase(JD) when the mean elongation alone settles it, else 0.
// With e in (bound, 180 - bound) the phase angle lies strictly inside
// (0, 180), so the phase is positive; with e in (180 + bound, 360 - bound) it
// lies in (-180, 0) and the phase is negative. Only near new and full moon
// does the full series decide.
int SignFromElongation(double JD) {
    auto const e = NormalizeDegrees(MeanElongation(Centuries(JD)));
    constexpr double low = PeriodicTermsBound + SignMargin;
    constexpr double high = 180 - PeriodicTermsBound - SignMargin;
    if (e > low && e < high)
        return 1;
    if (e > 180 + low && e < 360 - low)
        return -1;
    return 0;
}

// One evening of the count: its sign, and its phase once it was needed.
struct Evening {
    double JD;
    int Sign; // +1, -1, or 0 for a phase of exactly 0 (or not a number)
    bool HasPhase;
    double Phase;
};

Evening EveningAt(double JD) {
    if (auto const sign = SignFromElongation(JD); sign != 0)
        return Evening{JD, sign, false, 0};
    auto const phase = MoonPhase(JD);
    return Evening{JD, phase > 0 ? 1 : (phase < 0 ? -1 : 0), true, phase};
}

double PhaseOf(Evening& evening) {
    if (!evening.HasPhase) {
        evening.Phase = MoonPhase(evening.JD);
        evening.HasPhase = true;
    }
    return evening.Phase;
}

} // namespace

// Mean elongation and mean anomalies, polynomials in Julian centuries since
// J2000.0, with the leading periodic terms of the phase angle; degrees.
// Good to a fraction of a day for the civil years 1..9999 the conversion takes.
double MoonPhase(double JD) {
    auto const t = Centuries(JD);
    auto const elongation = MeanElongation(t);
    auto const moonAnomaly = 134.9634114 + 477198.8676313 * t + 0.008997 * t * t +
                             t * t * t / 69699 - t * t * t * t / 863310000;
    auto const sunAnomaly =
        357.5291092 + 35999.0502909 * t - 0.0001536 * t * t + t * t * t / 24490000;
    auto const e = NormalizeDegrees(elongation);
    auto const s = NormalizeDegrees(sunAnomaly);
    auto const p = NormalizeDegrees(moonAnomaly);
    // Phase angle: 180 - elongation, corrected by the equation of the centre
    // (p), the Sun's anomaly (s), evection, variation, the second harmonic of
    // the anomaly and the parallactic term, added in this order.
    auto const i = 180 - e - 6.289 * SinDeg(p) + 2.1 * SinDeg(s) -
                   1.274 * SinDeg(NormalizeDegrees(2 * e) - p) - 0.658 * SinDeg(2 * e) -
                   0.214 * SinDeg(2 * p) - 0.11 * SinDeg(e);
    auto const k = (CosDeg(i) + 1) / 2; // illuminated fraction, [0, 1]
    return k * (i / std::fabs(i));
}

// Counts back in whole days to the first waxing evening after the last new
// moon: the count stops where two successive evenings differ in sign with a
// small product. Two things make it cheap without changing a single result:
// each step's "evening before" is the next step's evening, so it is carried
// over; and an evening whose sign the mean elongation settles needs its phase
// only when the signs differ, which happens once or twice a month.
double MoonAge(double JD) {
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
        auto b = EveningAt(a.JD - 1);
        bool const sameSign = a.Sign != 0 && a.Sign == b.Sign;
        if (!sameSign && std::fabs(PhaseOf(a) * PhaseOf(b)) < NewMoonProductBound)
            break;
        ++count;
        a = b;
    }
    return count;
}
