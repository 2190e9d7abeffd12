#include "sunset/HijriToday.h"

#include "engine/HijriConversion.h"
#include "sunset/LocalTime.h"
#include "sunset/Sunset.h"

QDateTime HijriDayChangeOn(QDate Date, const std::optional<TPlace>& Place, const QTimeZone& Zone) {
    if (Place) {
        if (auto const sunset = SunsetOn(Date, *Place, Zone))
            return sunset->date() == Date ? *sunset : StartOfLocalDay(Date.addDays(1), Zone);
    }
    return LocalMoment(Date, QTime(ObservationHour, ObservationMinute), Zone);
}

THijriToday HijriTodayAt(const QDateTime& Moment, bool FromSunset,
                         const std::optional<TPlace>& Place) {
    auto const zone = ZoneOfMoment(Moment);
    auto const date = Moment.date();
    auto const next = date.addDays(1);
    if (!FromSunset)
        return {date, StartOfLocalDay(next, zone)};
    if (auto const change = HijriDayChangeOn(date, Place, zone); Moment < change)
        return {date, change};
    return {next, HijriDayChangeOn(next, Place, zone)};
}
