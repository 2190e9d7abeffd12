#pragma once

#include "engine/HijriCalendar.h"
#include "sunset/HijriTodayText.h"

#include <QString>

// Today as the settings in force tell it: the clock's moment, the Hijri day
// from sunset (at the place in force) or from midnight.
TToldToday TodayInForce(const THijriCalendar& Calendar);

// The Gregorian date whose cell the month calendar chooses as today: the
// clock's date, or the next one once the Hijri day has begun in the evening.
TDatePack TodayCellDate();

// The description line of a chosen day: the holy day's description
// (HDateStr) or "<Hijri> = <Gregorian>", with a few words after the Hijri
// part where there is something to say (since sunset, predicted). Exactly the
// plain text where there is not. Page: the calendar the day was told by.
QString DayDescription(const THijriCalendar& Page, const TDatePack& HDate, const TDatePack& GDate,
                       const QString& HDateStr);
