#pragma once

#include "engine/DatePack.h"
#include "engine/HijriCalendar.h"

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
// "** Today is <name>" on a holy day. Day receives the calendar's answer; a
// day the calendar cannot tell (the correction carries it past 9999) leaves
// Day.Hijri empty and the text without its Hijri line.
std::string TodayText(const THijriCalendar& Calendar, const TDatePack& Gregorian, THijriDay& Day);

// The Hijri months and year a Gregorian month's page covers, as its header
// says them: "Sha'ban - Ramadhan, 1445". Only the first and the last day are
// looked at; where the correction carries the last days of 9999 out of
// range, the last day that has a Hijri date stands in.
std::string PageHijriText(const THijriCalendar& Calendar, int32_t Year, int32_t Month);
