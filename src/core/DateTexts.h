#pragma once

#include "engine/DatePack.h"
#include "engine/HijriCalendar.h"
#include "engine/MonthStarts.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <array>

// Every text a user reads that is made from the engine's values, in the
// language in force: month and weekday names, day numbers, the date texts
// with their eras, the holy days, the correction line, the tray tip and the
// page captions. With no translation loaded and Western digits each is the
// engine's English text byte for byte.
class DateTexts {
    Q_DECLARE_TR_FUNCTIONS(DateTexts)
};

// How numbers and weeks are written in the language in force.
struct TTextStyle {
    QChar Zero = QLatin1Char('0'); // the digit zero; the others follow it in Unicode
    int FirstDayOfWeek = 1;        // 1 = Sunday .. 7 = Saturday
    bool RightToLeft = false;
    bool operator==(const TTextStyle&) const = default;
};
const TTextStyle& TextStyle();
void SetTextStyle(const TTextStyle& Style);

// Every ASCII digit of Text in the digits in force.
QString LocalDigits(const QString& Text);
// A whole number in the digits in force; a negative one, in right-to-left
// text, is isolated so that its sign stays on its left.
QString LocalNumber(qint64 Value);

QString GregorianMonthText(int Month); // 1..12; outside throws std::out_of_range
QString HijriMonthText(int Month);
// 1 = Sunday .. 7 = Saturday: "Sunday", and the grid header's "Sun".."Thur"..
QString WeekdayText(int Weekday);
QString WeekdayShortText(int Weekday);
// The day of the month as a date says it: "1st", "22nd" in English.
QString DayOrdinalText(int Day);

// "22nd February, 2004 C.E.", "1st Ramadhan, 1445 A.H." (empty for the
// empty date), "<Hijri> = <Gregorian>".
QString GregorianDateText(const TDatePack& D);
QString HijriDateText(const TDatePack& D);
QString BothCalendarsText(const TDatePack& Hijri, const TDatePack& Gregorian);
// The same with the Hijri date's text as given (with notes after it).
QString BothCalendarsText(const QString& HijriText, const TDatePack& Gregorian);
// "Hijri Date Adjusted by N day(s)".
QString CorrectionText(int Correction);

// The holy day of a Hijri date (the year plays no part); empty on other days.
QString HolyDayNameOf(const TDatePack& Hijri);
QString HolyDayDescriptionOf(const TDatePack& Hijri);
// A row of the holy-day table, of the fasting-day table.
QString HolyDayName(int Event);
QString HolyDayDescription(int Event);
QString FastingRowName(int Row);

// The tray tip: what the engine's TodayText says, in the language in force.
QString TodayTipText(const THijriCalendar& Calendar, const TDatePack& Gregorian, THijriDay& Day);
// A page's captions: "November, 2002" and "Sha'ban - Ramadhan, 1445".
QString PageGregorianCaption(int32_t Year, int32_t Month);
QString PageHijriCaption(const THijriCalendar& Calendar, int32_t Year, int32_t Month);

// "Ramadhan 1447": a month of the Hijri months' count.
QString HijriMonthOfYearText(THijriMonth Month);
// The engine's text of a refused conversion, in the language in force;
// empty for Converted.
QString ConversionRefusalText(TConversionStatus Status);
// A calculation method's name as the Calendar page lists it.
QString MethodText(TCalculationMethod Method);
// Why an announced month start cannot stand, in the language in force; in
// English the engine's own sentence (Method: the calendar's, which a first
// day too far from its own is measured against).
QString StartRefusalText(const TStartCheck& Check, TCalculationMethod Method);
