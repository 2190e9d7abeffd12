#pragma once

#include "engine/DatePack.h"

#include <string>

// The text that tells a day in both calendars, as the tray tip and the
// command-line companion show it: the Hijri date, CR LF, the Gregorian date;
// then the correction line when it is not 0, and a blank line and
// "** Today is <name>" on a holy day. Hijri receives the converted date.
std::string TodayText(const TDatePack& Gregorian, int Correction, TDatePack& Hijri);
