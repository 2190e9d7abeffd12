#include "sunset/Sunset.h"

#include "engine/VectorState.h"

#include <cmath>
#include <dlfcn.h>
#include <itl/astro.h>
#include <limits>
#include <numbers>

namespace {

// libitl is opened the first time a sunset is asked for, not linked: only a
// day counted from sunset needs it, and a calendar counted from midnight
// starts without it. The header gives the types and the functions' types;
// nothing of it is linked. The major version is the ABI those types are.
constexpr char ItlSoname[] = "libitl.so.0";

struct TItl {
    decltype(&getAstroValuesByDay) AstroValuesByDay = nullptr;
    decltype(&getTransit) Transit = nullptr;
    decltype(&getSunset) Sunset = nullptr;
    QString Error; // why the library cannot be used; empty when it can
};

template <typename TFunction>
void Resolve(void* Library, const char* Name, TFunction& Function, QString& Error) {
    Function = reinterpret_cast<TFunction>(dlsym(Library, Name));
    if (Function || !Error.isEmpty())
        return;
    auto const* const why = dlerror();
    Error = why ? QString::fromLocal8Bit(why) : QStringLiteral("%1 has no %2").arg(ItlSoname, Name);
}

TItl OpenItl() {
    // Never closed: its functions are called until the process ends.
    auto* const library = dlopen(ItlSoname, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {.Error = QString::fromLocal8Bit(dlerror())};
    TItl itl;
    Resolve(library, "getAstroValuesByDay", itl.AstroValuesByDay, itl.Error);
    Resolve(library, "getTransit", itl.Transit, itl.Error);
    Resolve(library, "getSunset", itl.Sunset, itl.Error);
    return itl;
}

// Opened once, on the first call from any thread.
const TItl& Itl() {
    static TItl const itl = OpenItl();
    return itl;
}

constexpr double HoursPerDay = 24;
constexpr double SecondsPerHour = 3600;
constexpr double SecondsPerDay = HoursPerDay * SecondsPerHour;
constexpr double DegreesPerHour = 15;      // the Earth turns 360 degrees in 24 hours
constexpr double NoTime = 99;              // libitl's answer for an event that does not happen
constexpr double StandardPressure = 1010;  // millibars, libitl's astronomical standard
constexpr double StandardTemperature = 10; // degrees Celsius, likewise
// libitl's last step refines a first estimate by a few minutes; on the days
// the Sun only grazes the horizon it can land an hour or more away.
constexpr double MaxRefinementHours = 0.5;
// Where a day asked of libitl begins: before the Sun's noon, and no sunset
// (never more than 12 hours after noon) can fall past its end.
constexpr double HoursBeforeNoon = 1;

double Radians(double Degrees) {
    return Degrees * std::numbers::pi / 180;
}

// Hours from noon to sunset for a Sun at Declination (degrees), before
// libitl's refinement: the hour angle where the upper limb meets the horizon.
// NaN when it never does.
double SunsetHourAngleHours(double Latitude, double Declination) {
    auto const cosine = (std::sin(Radians(CENTER_OF_SUN_ANGLE)) -
                         std::sin(Radians(Latitude)) * std::sin(Radians(Declination))) /
                        (std::cos(Radians(Latitude)) * std::cos(Radians(Declination)));
    if (!(cosine >= -1 && cosine <= 1))
        return std::numeric_limits<double>::quiet_NaN();
    return std::acos(cosine) * 180 / std::numbers::pi / DegreesPerHour;
}

// The Sun's transit and sunset as libitl finds them for the day that begins
// at EpochJd (a Julian Day in Universal Time), in hours after that moment.
struct TItlDay {
    double Transit = 0; // [0, 24)
    std::optional<double> Sunset;
};

TItlDay ItlDay(const TItl& Library, double EpochJd, const TPlace& Place) {
    Location location{};
    location.degreeLong = Place.Longitude;
    location.degreeLat = Place.Latitude;
    location.pressure = StandardPressure;
    location.temperature = StandardTemperature;
    // A cache of our own, not the global one getPrayerTimes shares, so that
    // calls from several threads cannot mix their days. NaN matches no day.
    Astro cache{};
    cache.jd = std::numeric_limits<double>::quiet_NaN();
    Astro topocentric{};
    // Qt's time zone code returns with the upper halves of the AVX registers
    // in use; libitl, built for plain SSE, then runs about ten times slower.
    ClearUpperVectorState();
    Library.AstroValuesByDay(EpochJd, &location, &cache, &topocentric);

    auto const day = TItlDay{Library.Transit(Place.Longitude, &topocentric), std::nullopt};
    auto const sunset = Library.Sunset(&location, &topocentric);
    auto const estimate = day.Transit + SunsetHourAngleHours(Place.Latitude, topocentric.dec[1]);
    if (sunset == NoTime || !(std::abs(sunset - estimate) <= MaxRefinementHours))
        return day;
    return {day.Transit, sunset};
}

} // namespace

std::optional<QDateTime> SunsetOn(QDate Date, const TPlace& Place, const QTimeZone& Zone) {
    if (!Date.isValid() || !IsValidPlace(Place))
        return std::nullopt;
    auto const& itl = Itl();
    if (!itl.Error.isEmpty())
        return std::nullopt;
    // Hours count from Date's midnight at the offset in force at noon, so
    // libitl's transit is the Sun's noon on Date's clock. The answer is a
    // moment, so a clock change at night moves nothing.
    auto const offset = LocalMoment(Date, QTime(12, 0), Zone).offsetFromUtc(); // seconds
    auto const midnight = QDateTime(Date, QTime(0, 0), Qt::UTC).addSecs(-offset);
    // Its Julian Day in Universal Time. libitl's own getJulianDay adds its
    // estimate of Delta T (about 100 s for 1999..2099) and then takes the
    // sidereal time from that later moment: every sunset of those years
    // would come about 100 s early.
    auto const midnightJd = static_cast<double>(Date.toJulianDay()) - 0.5 - offset / SecondsPerDay;
    // libitl keeps the times it finds inside the day it is asked about, and
    // folds a sunset after midnight into that day's morning, where it is
    // another evening's. Asked from an hour before the Sun's noon, the day
    // holds the whole afternoon and evening, and their sunset at its moment.
    auto const fromHours = ItlDay(itl, midnightJd, Place).Transit - HoursBeforeNoon;
    auto const sunset = ItlDay(itl, midnightJd + fromHours / HoursPerDay, Place).Sunset;
    if (!sunset)
        return std::nullopt;
    auto const seconds = static_cast<qint64>(std::llround((fromHours + *sunset) * SecondsPerHour));
    return InZone(midnight.addSecs(seconds), Zone);
}

QString SunsetLibraryError() {
    return Itl().Error;
}
