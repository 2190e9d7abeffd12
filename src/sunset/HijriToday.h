#pragma once

#include "sunset/Place.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <optional>

// When "today" in Hijri terms moves on to the next date during Date, with the
// day counted from sunset: sunset at Place; 19:30 (the evening the calculated
// calendar judges the Moon at) where there is no place or the Sun does not
// set or rise that day. Where the Sun sets after midnight the date itself has
// already moved on, so the change is the start of the next day and no evening
// moves the Hijri day twice. Zone as in LocalTime.h.
QDateTime HijriDayChangeOn(QDate Date, const std::optional<TPlace>& Place,
                           const QTimeZone& Zone = {});

struct THijriToday {
    QDate Gregorian;      // the Gregorian date whose Hijri date is today's
    QDateTime NextChange; // the next moment Gregorian changes, always after the moment asked about
    // Gregorian is the next date since this evening's sunset (not since
    // 19:30, nor since a midnight the Sun set after).
    bool AtSunset = false;
};

// Which Gregorian date's Hijri date is "today" at Moment, a local date and
// time read in its own zone: the moment's own date; with FromSunset the next
// date once the moment is at or after that day's change.
THijriToday HijriTodayAt(const QDateTime& Moment, bool FromSunset,
                         const std::optional<TPlace>& Place);
