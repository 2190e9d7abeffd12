#pragma once

#include "core/CalendarSettings.h"
#include "engine/HijriCalendar.h"
#include "sunset/Place.h"

#include <QDateTime>
#include <QString>
#include <optional>

// A reminder of a holy day or a Sunnah fasting day: given the evening
// before, or on the day itself where nobody was told the evening before
// (the computer was off).
struct TReminder {
    TDatePack Day;         // the Gregorian day reminded of
    bool Tomorrow = false; // said the evening before; else on the day
    QString Text;          // "Tomorrow: Eid-ul-Fitr (1 Shawwal 1448) — subject to ..."
    bool operator==(const TReminder&) const = default;
};

// The reminder to give at Moment, if any. The day in question is the one
// whose Hijri date is today's with the day counted from sunset (Place;
// none: from 19:30): the next day once the evening has come, "tomorrow",
// else the moment's own day, "today". It is reminded when Settings asks for
// its kind (holy days: the first day of each, so Laylat-ul-Qadr once;
// fasting days: each) and Settings.LastReminded lies before it, so no day
// is reminded twice and none that has passed.
std::optional<TReminder> ReminderAt(const THijriCalendar& Calendar,
                                    const TCalendarSettings& Settings, const QDateTime& Moment,
                                    const std::optional<TPlace>& Place);

// The reminder of Day, if Settings asks for one of its kind, worded for the
// evening before (Tomorrow) or for the day itself; Settings.LastReminded
// plays no part.
std::optional<TReminder> ReminderOf(const THijriCalendar& Calendar,
                                    const TCalendarSettings& Settings, const TDatePack& Day,
                                    bool Tomorrow);
