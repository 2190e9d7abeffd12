#pragma once

#include "sunset/LocalTime.h"
#include "sunset/Place.h"

#include <QDate>
#include <QDateTime>
#include <optional>

// Sunset on the evening of Date at Place, as a moment in Zone, to the whole
// second, from libitl (the upper limb of the Sun at the horizon, standard
// refraction, sea level). Its date is the next one where the Sun sets after
// local midnight (Reykjavik in late June). Nothing when the Sun does not set
// or rise that day (a polar day or night, or a day it only grazes the
// horizon), or for an invalid date or place.
// Zone as in LocalTime.h.
std::optional<QDateTime> SunsetOn(QDate Date, const TPlace& Place, const QTimeZone& Zone = {});
