/*
 * Finds when the Hijri day turns over during a Gregorian date, and which date's Hijri day is
 * current at a moment. ChangeOn picks sunset, the next day's start or the observation hour, read
 * in the moment's own zone.
 */
#include "sunset/HijriToday.h"

#include "engine/HijriConversion.h"
#include "sunset/LocalTime.h"
#include "sunset/Sunset.h"

namespace {

struct TChange {
    QDateTime At;
    bool AtSunset = false;
};

TChange ChangeOn(QDate Date, const std::optional<TPlace>& Place, const QTimeZone& Zone) {
    if (Place) {
        if (auto const sunset = SunsetOn(Date, *Place, Zone)) {
            // A sunset that falls on the following date does not count here; the change is then
            // the start of the next day.
            if (sunset->date() == Date)
                return {*sunset, true};
            return {StartOfLocalDay(Date.addDays(1), Zone)};
        }
    }
    return {LocalMoment(Date, QTime(ObservationHour, ObservationMinute), Zone)};
}

} // namespace

QDateTime HijriDayChangeOn(QDate Date, const std::optional<TPlace>& Place, const QTimeZone& Zone) {
    return ChangeOn(Date, Place, Zone).At;
}

THijriToday HijriTodayAt(const QDateTime& Moment, bool FromSunset,
                         const std::optional<TPlace>& Place) {
    auto const zone = ZoneOfMoment(Moment);
    auto const date = Moment.date();
    auto const next = date.addDays(1);
    if (!FromSunset)
        return {date, StartOfLocalDay(next, zone)};
    auto const change = ChangeOn(date, Place, zone);
    if (Moment < change.At)
        return {date, change.At};
    // Past the change the next date is today, and its own evening is the next change.
    return {next, HijriDayChangeOn(next, Place, zone), change.AtSunset};
}
