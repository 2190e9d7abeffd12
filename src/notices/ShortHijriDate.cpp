#include "notices/ShortHijriDate.h"

#include "engine/CalendarNames.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString Number(int Value) {
    QLocale locale;
    // A year is no amount: "1448", not "1,448".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Value);
}

} // namespace

QString ShortHijriDay(const TDatePack& Hijri) {
    //: A Hijri day in a notice: the day (%1) and the month's name (%2), "1 Shawwal".
    return QCoreApplication::translate("ShortHijriDate", "%1 %2", "day and month")
        .arg(Number(Hijri.Day), QString::fromStdString(HijriMonthName(Hijri.Month)));
}

QString ShortHijriDate(const TDatePack& Hijri) {
    //: A Hijri date in a notice: "1 Shawwal" (%1) and the year (%2), "1 Shawwal 1448".
    return QCoreApplication::translate("ShortHijriDate", "%1 %2", "date and year")
        .arg(ShortHijriDay(Hijri), Number(Hijri.Year));
}
