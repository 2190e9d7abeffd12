#pragma once

#include "cli/HolyDays.h"

#include <QDateTime>
#include <string>

// The holy days of one Hijri year as an iCalendar file: one all-day event
// each, CR LF line ends, long lines folded. A holy day keeps its UID when
// the correction moves its date, so importing the file again moves the
// event instead of adding a second one. Stamp becomes every DTSTAMP.
std::string HolyDayCalendar(int32_t HijriYear, int Correction, const std::vector<THolyDay>& Days,
                            const QDateTime& Stamp);

// The UID of the Occurrence-th (1, 2...) run of holy-day row Event in a year.
std::string HolyDayUid(int32_t HijriYear, int Event, int Occurrence);
