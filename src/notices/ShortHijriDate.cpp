#include "notices/ShortHijriDate.h"

#include "core/DateTexts.h"

#include <QCoreApplication>

QString ShortHijriDay(const TDatePack& Hijri) {
    //: A Hijri day in a notice: the day (%1) and the month's name (%2), "1 Shawwal".
    return QCoreApplication::translate("ShortHijriDate", "%1 %2", "day and month")
        .arg(LocalNumber(Hijri.Day), HijriMonthText(Hijri.Month));
}

QString ShortHijriDate(const TDatePack& Hijri) {
    //: A Hijri date in a notice: "1 Shawwal" (%1) and the year (%2), "1 Shawwal 1448".
    return QCoreApplication::translate("ShortHijriDate", "%1 %2", "date and year")
        .arg(ShortHijriDay(Hijri), LocalNumber(Hijri.Year));
}
