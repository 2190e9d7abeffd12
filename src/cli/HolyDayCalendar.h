#pragma once

#include "engine/HolyDays.h"

#include <QDateTime>
#include <string>

// The holy days of one Hijri year as an iCalendar file, and after them its
// Sunnah fasting days (none unless asked for): one all-day event each, CR LF
// line ends, long lines folded. An event keeps its UID when the correction
// moves its date, so importing the file again moves the event instead of
// adding a second one. A predicted day (THolyDay::Approximate) is marked
// tentative. Stamp becomes every DTSTAMP.
std::string HolyDayCalendar(int32_t HijriYear, int Correction, const std::vector<THolyDay>& Days,
                            const std::vector<THolyDay>& FastingDays, const QDateTime& Stamp);

// The UID of the Occurrence-th (1, 2...) run of holy-day row Event in a year.
std::string HolyDayUid(int32_t HijriYear, int Event, int Occurrence);
// The same for a row of the fasting days.
std::string FastingDayUid(int32_t HijriYear, int Row, int Occurrence);

// "Fasting: Monday", what a fasting day is called in a listing or a calendar.
std::string FastingDayName(int Row);
// What a fasting day's event says of itself: "A Sunnah fast."
std::string SunnahFastText();
