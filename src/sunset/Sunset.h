#pragma once

#include "sunset/LocalTime.h"
#include "sunset/Place.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// Sunset on the evening of Date at Place, as a moment in Zone, to the whole
// second, from libitl (the upper limb of the Sun at the horizon, standard
// refraction, sea level). Its date is the next one where the Sun sets after
// local midnight (Reykjavik in late June). Nothing when the Sun does not set
// or rise that day (a polar day or night, or a day it only grazes the
// horizon), for an invalid date or place, or when libitl cannot be opened.
// Zone as in LocalTime.h.
std::optional<QDateTime> SunsetOn(QDate Date, const TPlace& Place, const QTimeZone& Zone = {});

// Why no sunset can be found at all: libitl, opened on the first call, is
// missing or lacks a function. Empty when it is there.
QString SunsetLibraryError();
