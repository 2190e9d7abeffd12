#pragma once

#include "core/CalendarSettings.h"
#include "sunset/Place.h"

#include <optional>

// The place the evening is reckoned at: the one the user typed
// (Calendar.Place) when it reads as a place, else the system time zone's;
// nothing where neither gives one (the 19:30 rule then holds).
std::optional<TPlace> PlaceInForce(const TCalendarSettings& Calendar);

// The system time zone's place, read from tzdata once for each zone the
// system has while the program runs: the tray asks for it every two seconds.
std::optional<TPlace> SystemPlaceKept();
