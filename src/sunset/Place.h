#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <type_traits>

// A place on Earth in decimal degrees: north and east are positive.
struct TPlace {
    double Latitude = 0;  // [-90, 90]
    double Longitude = 0; // [-180, 180]
    bool operator==(const TPlace&) const = default;
};
static_assert(std::is_trivially_copyable_v<TPlace>);

// Both coordinates finite and inside their ranges.
bool IsValidPlace(const TPlace& Place);

// A place the user typed, "LAT,LON" in decimal degrees with a full stop as
// the decimal mark ("21.4225,39.8262", blanks allowed around each number).
// On bad input gives false, leaves Place as it was and says why in Error.
bool ParsePlace(const QString& Text, TPlace& Place, QString& Error);

// The folder of tzdata's tables: $TZDIR when set, else /usr/share/zoneinfo.
QString ZoneInfoFolder();

// The principal place of a time zone ("Asia/Riyadh") from tzdata's
// zone1970.tab, else from zone.tab, which still lists the zones that
// zone1970.tab has folded into others (Atlantic/Reykjavik, Europe/Oslo).
// An old name ("Asia/Calcutta") that the folder links to a listed zone
// gives that zone's place. Nothing for a zone neither lists (UTC, a fixed offset) or an unreadable
// table. Reads the tables at every call: keep the answer.
std::optional<TPlace> PlaceOfTimeZone(QByteArrayView ZoneId,
                                      const QString& Folder = ZoneInfoFolder());

// The place of the system time zone (TZ when set, else the system's own).
std::optional<TPlace> SystemPlace();
