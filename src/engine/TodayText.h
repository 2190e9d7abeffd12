#pragma once

#include "engine/DatePack.h"

#include <string>

// "Hijri Date Adjusted by N day(s)": the line every day description adds
// while a correction is in force. No line break on either side: the tray tip
// joins lines with CR LF, the command line with LF.
std::string CorrectionLine(int Correction);

// "<Hijri> = <Gregorian>": one day told in both calendars on one line.
std::string BothDatesText(const TDatePack& Hijri, const TDatePack& Gregorian);

// The text that tells a day in both calendars, as the tray tip and the
// command-line companion show it: the Hijri date, CR LF, the Gregorian date;
// then the correction line when it is not 0, and a blank line and
// "** Today is <name>" on a holy day. Hijri receives the converted date.
std::string TodayText(const TDatePack& Gregorian, int Correction, TDatePack& Hijri);
