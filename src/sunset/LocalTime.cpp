#include "sunset/LocalTime.h"

QDateTime LocalMoment(QDate Date, QTime Time, const QTimeZone& Zone) {
    auto const moment = Zone.isValid() ? QDateTime(Date, Time, Zone) : QDateTime(Date, Time);
    if (moment.isValid() || !Date.isValid() || !Time.isValid())
        return moment;
    // Qt gives no moment for a clock time inside a gap; read it with the
    // offset from before the day began, which no gap of this day has touched.
    auto const before = StartOfLocalDay(Date, Zone).addSecs(-1).offsetFromUtc();
    return InZone(QDateTime(Date, Time, Qt::OffsetFromUTC, before), Zone);
}

QDateTime StartOfLocalDay(QDate Date, const QTimeZone& Zone) {
    return Zone.isValid() ? Date.startOfDay(Zone) : Date.startOfDay();
}

QTimeZone ZoneOfMoment(const QDateTime& Moment) {
    return Moment.timeSpec() == Qt::LocalTime ? QTimeZone() : Moment.timeZone();
}

QDateTime InZone(const QDateTime& Moment, const QTimeZone& Zone) {
    return Zone.isValid() ? Moment.toTimeZone(Zone) : Moment.toLocalTime();
}
