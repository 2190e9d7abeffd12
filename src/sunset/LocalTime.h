#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

// Times of day are read in a time zone; an invalid zone (the default) is the
// system's local time as the C library tells it, which also covers a TZ
// that Qt cannot name (a POSIX rule such as "CET-1CEST").

// The moment Date's clock shows Time in Zone. A time that a clock change
// skips is read with the offset in force before it, so it lands after the gap.
QDateTime LocalMoment(QDate Date, QTime Time, const QTimeZone& Zone = {});
// The first moment of Date in Zone.
QDateTime StartOfLocalDay(QDate Date, const QTimeZone& Zone = {});
// The zone a moment's own date and clock are read in.
QTimeZone ZoneOfMoment(const QDateTime& Moment);
// Moment as read in Zone.
QDateTime InZone(const QDateTime& Moment, const QTimeZone& Zone = {});
