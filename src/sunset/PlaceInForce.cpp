/*
 * Picks the place for evening reckoning: a typed place that parses, else the system time zone's
 * place, re-read only when the zone id changes.
 */
#include "sunset/PlaceInForce.h"

#include <QTimeZone>

std::optional<TPlace> PlaceInForce(const TCalendarSettings& Calendar) {
    if (!Calendar.Place.isEmpty()) {
        TPlace typed;
        QString error;
        // A failed parse drops its error and falls back to the system place.
        if (ParsePlace(Calendar.Place, typed, error))
            return typed;
    }
    return SystemPlaceKept();
}

std::optional<TPlace> SystemPlaceKept() {
    // GUI thread only, as every reader of the settings.
    static QByteArray zone;
    static std::optional<TPlace> place;
    static bool read = false;
    auto const current = QTimeZone::systemTimeZoneId();
    // The first call always reads, since the cached zone starts empty.
    if (!read || current != zone) {
        zone = current;
        place = SystemPlace();
        read = true;
    }
    return place;
}
