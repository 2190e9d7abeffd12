#pragma once

#include "engine/HijriCalendar.h"
#include "sunset/Place.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// Today as the tray tip, the month calendar and moonleaf-date tell it at a
// moment, with the Hijri day counted from sunset or from midnight.
struct TToldToday {
    QDate Clock;           // the moment's own date
    TDatePack Gregorian{}; // the date whose Hijri date is today's: Clock, or the next one
    THijriDay Told;        // its Hijri date; empty where the calendar cannot tell it
    // Gregorian is the day after Clock: the Hijri day began this evening,
    // at sunset (AtSunset) or at 19:30 where no sunset is known.
    bool SinceEvening = false;
    bool AtSunset = false;
    QDateTime NextChange; // when Gregorian next changes
};

TToldToday TellToday(const THijriCalendar& Calendar, const QDateTime& Moment, bool FromSunset,
                     const std::optional<TPlace>& Place);

// The few words said after a told Hijri date, in brackets: "since sunset",
// "predicted" (after the last announced month start, THijriDay::Approximate).
// Empty when there is nothing to say, which is always so while no month
// start is announced and the day is counted from midnight.
QString TodayNotes(const TToldToday& Today);
QString DayNotes(const THijriDay& Told);
// "Text (notes)", or Text alone for empty notes.
QString WithNotes(const QString& Text, const QString& Notes);

// The tray tip (CR LF between lines), in the language in force: the lines
// of TodayTipText for the Hijri
// date, with the notes after it and the clock's own Gregorian date on the
// second line. Exactly TodayText of the clock's date when there is nothing
// to note.
QString TodayTip(const THijriCalendar& Calendar, const TToldToday& Today);
// Tip as a notification area takes it, at most Limit characters (CR LF
// counted as two): over it, the line of the correction (the user set it;
// Preferences tell it) goes first, then whole lines from the end. A word is
// never cut, unless the first line alone is longer.
QString TipWithin(QString Tip, int Correction, qsizetype Limit);
