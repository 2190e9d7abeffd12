#include "core/DateTexts.h"

#include "engine/CalendarNames.h"
#include "engine/FastingDays.h"
#include "engine/HijriEvents.h"

#include <cstdlib>
#include <stdexcept>

namespace {

TTextStyle Style;

// Isolates keep a signed number whole inside right-to-left text.
constexpr QChar LeftToRightIsolate(0x2066);
constexpr QChar PopDirectionalIsolate(0x2069);

// The engine's tables in the form the translation tools read; a test holds
// them to the engine's texts.
const std::array<const char*, 12> GregorianMonths = {
    QT_TRANSLATE_NOOP("DateTexts", "January"),   QT_TRANSLATE_NOOP("DateTexts", "February"),
    QT_TRANSLATE_NOOP("DateTexts", "March"),     QT_TRANSLATE_NOOP("DateTexts", "April"),
    QT_TRANSLATE_NOOP("DateTexts", "May"),       QT_TRANSLATE_NOOP("DateTexts", "June"),
    QT_TRANSLATE_NOOP("DateTexts", "July"),      QT_TRANSLATE_NOOP("DateTexts", "August"),
    QT_TRANSLATE_NOOP("DateTexts", "September"), QT_TRANSLATE_NOOP("DateTexts", "October"),
    QT_TRANSLATE_NOOP("DateTexts", "November"),  QT_TRANSLATE_NOOP("DateTexts", "December")};

const std::array<const char*, 12> HijriMonths = {
    //: First month of the Hijri (Islamic) calendar.
    QT_TRANSLATE_NOOP("DateTexts", "Muharram"),
    //: Second Hijri month.
    QT_TRANSLATE_NOOP("DateTexts", "Safar"),
    //: Third Hijri month (Rabi' al-Awwal).
    QT_TRANSLATE_NOOP("DateTexts", "Rabi' Al-Awwal"),
    //: Fourth Hijri month (Rabi' al-Akhir, also called Rabi' al-Thani).
    QT_TRANSLATE_NOOP("DateTexts", "Rabi' Al-Thani"),
    //: Fifth Hijri month (Jumada al-Ula).
    QT_TRANSLATE_NOOP("DateTexts", "Jumada Al-Awwal"),
    //: Sixth Hijri month (Jumada al-Akhirah, also called Jumada al-Thani).
    QT_TRANSLATE_NOOP("DateTexts", "Jumada Al-Thani"),
    //: Seventh Hijri month.
    QT_TRANSLATE_NOOP("DateTexts", "Rajab"),
    //: Eighth Hijri month.
    QT_TRANSLATE_NOOP("DateTexts", "Sha'ban"),
    //: Ninth Hijri month, the month of fasting.
    QT_TRANSLATE_NOOP("DateTexts", "Ramadhan"),
    //: Tenth Hijri month.
    QT_TRANSLATE_NOOP("DateTexts", "Shawwal"),
    //: Eleventh Hijri month (Dhu al-Qa'dah).
    QT_TRANSLATE_NOOP("DateTexts", "Dhu Al-Qi'da"),
    //: Twelfth Hijri month, the month of the pilgrimage.
    QT_TRANSLATE_NOOP("DateTexts", "Dhu Al-Hijjah")};

const std::array<const char*, 7> Weekdays = {
    QT_TRANSLATE_NOOP("DateTexts", "Sunday"),   QT_TRANSLATE_NOOP("DateTexts", "Monday"),
    QT_TRANSLATE_NOOP("DateTexts", "Tuesday"),  QT_TRANSLATE_NOOP("DateTexts", "Wednesday"),
    QT_TRANSLATE_NOOP("DateTexts", "Thursday"), QT_TRANSLATE_NOOP("DateTexts", "Friday"),
    QT_TRANSLATE_NOOP("DateTexts", "Saturday")};

// The month grid's column headings: a cell is 50 pixels wide.
const std::array<const char*, 7> WeekdaysShort = {
    //: Column heading of the month grid (50 pixels wide): Sunday.
    QT_TRANSLATE_NOOP("DateTexts", "Sun"),
    //: Column heading of the month grid: Monday.
    QT_TRANSLATE_NOOP("DateTexts", "Mon"),
    //: Column heading of the month grid: Tuesday.
    QT_TRANSLATE_NOOP("DateTexts", "Tue"),
    //: Column heading of the month grid: Wednesday.
    QT_TRANSLATE_NOOP("DateTexts", "Wed"),
    //: Column heading of the month grid: Thursday (four letters in English).
    QT_TRANSLATE_NOOP("DateTexts", "Thur"),
    //: Column heading of the month grid: Friday.
    QT_TRANSLATE_NOOP("DateTexts", "Fri"),
    //: Column heading of the month grid: Saturday.
    QT_TRANSLATE_NOOP("DateTexts", "Sat")};

struct THolyDayText {
    const char* Name;
    const char* Description;
};

const std::array<THolyDayText, HijriEventCount> HolyDays = {{
    //: Holy day: 1 Muharram, the Islamic New Year.
    {QT_TRANSLATE_NOOP("HolyDays", "New Year"),
     //: 1 Muharram. "Hijri" is the name of the Islamic calendar.
     QT_TRANSLATE_NOOP("HolyDays",
                       "Islamic New Year. A new year in the Islamic \"Hijri\" Calendar.")},
    //: Holy day: 10 Muharram ('Ashura').
    {QT_TRANSLATE_NOOP("HolyDays", "Ashura"),
     //: 10 Muharram: a day of fasting; tradition says Noah's ark came to rest, Abraham was born
     //: and the Ka'ba was built on it.
     QT_TRANSLATE_NOOP("HolyDays",
                       "Ashura - (10th day) Fasting, the day Noah's ark came to rest. Also day "
                       "Prophet Ibrahim was born and the Ka'ba was built.")},
    //: Holy day: 12 Rabi' al-Awwal, the Prophet's birthday (al-Mawlid an-Nabawi).
    {QT_TRANSLATE_NOOP("HolyDays", "Milad-un-Nabi"),
     //: 12 Rabi' al-Awwal. Keep the blessing on the Prophet (in Arabic: صلى الله عليه وسلم);
     //: "uphon" is the English text's own spelling of "upon".
     QT_TRANSLATE_NOOP("HolyDays", "Milad-un-Nabi - Prophet Muhammad's Birthday (May Allah's "
                                   "peace and blessings be uphon him).")},
    //: Holy day: 27 Rajab, the Night Journey and Ascension (al-Isra' wal-Mi'raj).
    {QT_TRANSLATE_NOOP("HolyDays", "Laylut-ul-Mir'aj"),
     //: 27 Rajab: the Prophet's night journey from Mecca to Jerusalem and his ascension.
     QT_TRANSLATE_NOOP("HolyDays",
                       "Laylut-ul-Mir'aj. Night of Ascension. Prophet's Journey from Makka to "
                       "Jerusalem to heaven and back in the same night.")},
    //: Holy day: 1 Ramadhan, the first day of the fast (here the name of the day, not the month).
    {QT_TRANSLATE_NOOP("HolyDays", "Ramadhan"),
     //: 1 Ramadhan.
     QT_TRANSLATE_NOOP("HolyDays", "Beginning of Ramadhan - First day of Fasting.")},
    //: Holy day: 17 Ramadhan, the descent of the Qur'an (Nuzul al-Qur'an).
    {QT_TRANSLATE_NOOP("HolyDays", "Nazul Al-Qur'an"),
     //: 17 Ramadhan.
     QT_TRANSLATE_NOOP("HolyDays", "Ramadhan - Nazul Al-Qur'an.")},
    //: Holy day: the Night of Power (Laylat al-Qadr), marked on 19..29 Ramadhan.
    {QT_TRANSLATE_NOOP("HolyDays", "Laylat-ul-Qadr"),
     //: 19..29 Ramadhan. The English text has an unpaired closing parenthesis of its own.
     QT_TRANSLATE_NOOP("HolyDays",
                       "Laylat-ul-Qadr (Night of Power). The Actual night is unknown, known to be "
                       "within last ten days of Ramadhan).")},
    //: Holy day: 1 Shawwal, the feast at the end of Ramadhan.
    {QT_TRANSLATE_NOOP("HolyDays", "Eid-ul-Fitr"),
     //: 1 Shawwal.
     QT_TRANSLATE_NOOP("HolyDays", "Eid-ul-Fitr.")},
    //: Holy day: 8..9 Dhu al-Hijjah, the pilgrimage to Mecca.
    {QT_TRANSLATE_NOOP("HolyDays", "The Hajj"),
     //: 8..9 Dhu al-Hijjah.
     QT_TRANSLATE_NOOP("HolyDays", "The Hajj (Pilgrimage to Makka).")},
    //: Holy day: 10 Dhu al-Hijjah, the feast of the sacrifice.
    {QT_TRANSLATE_NOOP("HolyDays", "Eid-ul-Adha"),
     //: 10 Dhu al-Hijjah.
     QT_TRANSLATE_NOOP("HolyDays", "Eid-ul-Adha.")},
}};

const std::array<const char*, FastingDayCount> FastingNames = {
    //: The month of the obligatory fast (a row of the Sunnah fasting table, never shown as a fast).
    QT_TRANSLATE_NOOP("HolyDays", "Ramadhan"),
    //: 1 Shawwal, on which fasting is forbidden.
    QT_TRANSLATE_NOOP("HolyDays", "Eid-ul-Fitr"),
    //: 10..13 Dhu al-Hijjah, on which fasting is forbidden.
    QT_TRANSLATE_NOOP("HolyDays", "Eid-ul-Adha and the days of Tashriq"),
    //: 9 Dhu al-Hijjah, a Sunnah fast.
    QT_TRANSLATE_NOOP("HolyDays", "The Day of Arafah"),
    //: 9 and 10 Muharram, a Sunnah fast.
    QT_TRANSLATE_NOOP("HolyDays", "Tasu'a and Ashura"),
    //: The 13th, 14th and 15th of every Hijri month (al-Ayyam al-Bid), a Sunnah fast.
    QT_TRANSLATE_NOOP("HolyDays", "The White Days"),
    //: The weekly Sunnah fast on Mondays.
    QT_TRANSLATE_NOOP("HolyDays", "Monday"),
    //: The weekly Sunnah fast on Thursdays.
    QT_TRANSLATE_NOOP("HolyDays", "Thursday")};

template <std::size_t N> const char* Entry(const std::array<const char*, N>& Table, int Index) {
    if (Index < 0 || Index >= int(N))
        throw std::out_of_range("text table index out of range: " + std::to_string(Index));
    return Table[static_cast<std::size_t>(Index)];
}

QString Translated(const char* Context, const char* Text) {
    return QCoreApplication::translate(Context, Text);
}

// A date: its day, month name and year in one of the era forms.
QString DateText(const TDatePack& D, const QString& Month, bool AnnoHegirae) {
    auto const year = LocalDigits(QString::number(std::llabs(static_cast<long long>(D.Year))));
    QString format;
    if (AnnoHegirae)
        format = D.Year >= 0
                     ? DateTexts::tr("%1 %2, %3 A.H.",
                                     "Hijri date: day, month, year of the Hijra; Arabic "
                                     "writes the year marker as هـ")
                     : DateTexts::tr("%1 %2, %3 B.H.", "Hijri date of a year before the Hijra");
    else
        format = D.Year >= 0
                     ? DateTexts::tr("%1 %2, %3 C.E.",
                                     "Gregorian date: day, month, year of the common era; "
                                     "Arabic writes the marker as م")
                     : DateTexts::tr("%1 %2, %3 B.C.", "Gregorian date before the common era");
    return format.arg(DayOrdinalText(D.Day), Month, year);
}

} // namespace

const TTextStyle& TextStyle() {
    return Style;
}

void SetTextStyle(const TTextStyle& NewStyle) {
    Style = NewStyle;
}

QString LocalDigits(const QString& Text) {
    if (Style.Zero == QLatin1Char('0'))
        return Text;
    QString result = Text;
    for (auto& c : result)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(Style.Zero.unicode() + (c.unicode() - u'0'));
    return result;
}

QString LocalNumber(qint64 Value) {
    auto const text = LocalDigits(QString::number(Value));
    if (Value < 0 && Style.RightToLeft)
        return LeftToRightIsolate + text + PopDirectionalIsolate;
    return text;
}

QString GregorianMonthText(int Month) {
    return Translated("DateTexts", Entry(GregorianMonths, Month - 1));
}

QString HijriMonthText(int Month) {
    return Translated("DateTexts", Entry(HijriMonths, Month - 1));
}

QString WeekdayText(int Weekday) {
    return Translated("DateTexts", Entry(Weekdays, Weekday - 1));
}

QString WeekdayShortText(int Weekday) {
    return Translated("DateTexts", Entry(WeekdaysShort, Weekday - 1));
}

QString DayOrdinalText(int Day) {
    // The engine's English rule picks the suffix; a translation words each
    // of the four forms its own way (most simply as the bare number).
    auto const suffix = OrdinalSuffix(Day);
    QString format;
    if (Day == 1)
        format = DateTexts::tr("%1st", "the 1st day of a month (French: 1er)");
    else if (suffix == "st ")
        format = DateTexts::tr("%1st", "21st, 31st day of a month");
    else if (suffix == "nd ")
        format = DateTexts::tr("%1nd", "2nd, 22nd day of a month");
    else if (suffix == "rd ")
        format = DateTexts::tr("%1rd", "3rd, 23rd day of a month");
    else
        format = DateTexts::tr("%1th", "4th..20th, 24th..30th day of a month");
    return format.arg(LocalDigits(QString::number(Day)));
}

QString GregorianDateText(const TDatePack& D) {
    return DateText(D, GregorianMonthText(D.Month), false);
}

QString HijriDateText(const TDatePack& D) {
    if (IsEmptyDatePack(D))
        return {};
    return DateText(D, HijriMonthText(D.Month), true);
}

QString BothCalendarsText(const TDatePack& Hijri, const TDatePack& Gregorian) {
    return BothCalendarsText(HijriDateText(Hijri), Gregorian);
}

QString BothCalendarsText(const QString& HijriText, const TDatePack& Gregorian) {
    //: One day in both calendars: the Hijri date = the Gregorian date.
    return DateTexts::tr("%1 = %2").arg(HijriText, GregorianDateText(Gregorian));
}

QString CorrectionText(int Correction) {
    // The plural form goes by the number of days; Qt writes no sign for %n
    // (and leaves a negative one unreplaced), so the signed number in the
    // digits in force takes the place of the bare one.
    auto const days = std::abs(Correction);
    //: Tray tip line while the user's correction of the Hijri date is in force; the number
    //: shown is -2..2, with its sign.
    auto text = DateTexts::tr("Hijri Date Adjusted by %n day(s)", nullptr, days);
    auto const plain = QString::number(days);
    auto const at = text.indexOf(plain);
    if (at >= 0)
        text.replace(at, plain.size(), LocalNumber(Correction));
    return text;
}

QString HolyDayName(int Event) {
    return Translated("HolyDays", HolyDays.at(static_cast<std::size_t>(Event)).Name);
}

QString HolyDayDescription(int Event) {
    return Translated("HolyDays", HolyDays.at(static_cast<std::size_t>(Event)).Description);
}

QString FastingRowName(int Row) {
    return Translated("HolyDays", Entry(FastingNames, Row));
}

QString HolyDayNameOf(const TDatePack& Hijri) {
    auto const event = FindHijriEvent(Hijri.Month, Hijri.Day);
    return event == NoHijriEvent ? QString() : HolyDayName(event);
}

QString HolyDayDescriptionOf(const TDatePack& Hijri) {
    auto const event = FindHijriEvent(Hijri.Month, Hijri.Day);
    return event == NoHijriEvent ? QString() : HolyDayDescription(event);
}

QString TodayTipText(const THijriCalendar& Calendar, const TDatePack& Gregorian, THijriDay& Day) {
    Day = THijriDay{};
    if (Calendar.DayOf(Gregorian, Day) == TConversionStatus::OutOfRange)
        return GregorianDateText(Gregorian);
    auto text = HijriDateText(Day.Hijri) + QStringLiteral("\r\n") + GregorianDateText(Gregorian);
    if (Calendar.Correction() != 0)
        text += QStringLiteral("\r\n") + CorrectionText(Calendar.Correction());
    auto const holyDay = HolyDayNameOf(Day.Hijri);
    if (!holyDay.isEmpty())
        //: Last line of the tray tip on a holy day; %1 is the holy day's name.
        text += QStringLiteral("\r\n\r\n") + DateTexts::tr("** Today is %1").arg(holyDay);
    return text;
}

QString PageGregorianCaption(int32_t Year, int32_t Month) {
    return DateTexts::tr("%1, %2", "Gregorian month and year over the month grid")
        .arg(GregorianMonthText(Month), LocalDigits(QString::number(Year)));
}

QString PageHijriCaption(const THijriCalendar& Calendar, int32_t Year, int32_t Month) {
    THijriDay first;
    THijriDay last;
    Calendar.DayOf(TDatePack{1, Month, Year}, first);
    for (auto day = DaysInGregorianMonth(Year, Month);
         day >= 1 &&
         Calendar.DayOf(TDatePack{day, Month, Year}, last) == TConversionStatus::OutOfRange;
         --day) {
    }
    auto months = HijriMonthText(first.Hijri.Month);
    auto const lastName = HijriMonthText(last.Hijri.Month);
    if (lastName != months)
        months = DateTexts::tr("%1 - %2", "the first and the last Hijri month a Gregorian month "
                                          "touches")
                     .arg(months, lastName);
    return DateTexts::tr("%1, %2", "Hijri month(s) and Hijri year over the month grid")
        .arg(months, LocalDigits(QString::number(last.Hijri.Year)));
}

QString ConversionRefusalText(TConversionStatus Status) {
    // The engine's own texts (it holds no Qt), named here for the translators.
    //: A refused conversion: the date would leave the years 1..9999.
    [[maybe_unused]] static constexpr const char* Texts[] = {
        QT_TRANSLATE_NOOP("DateTexts", "INPUT RANGE ERROR!"),
        //: A refused conversion: the stored correction is outside -2..+2 days.
        QT_TRANSLATE_NOOP("DateTexts",
                          "OFFSET RANGE ERROR. HIJRI ADJUSTMENT CANNOT EXCEED +/- 2 DAYS!"),
    };
    return DateTexts::tr(ConversionStatusText(Status));
}

QString MethodText(TCalculationMethod Method) {
    switch (Method) {
    case TCalculationMethod::UmmAlQura:
        //: Saudi Arabia's official calendar, a calculation method's name.
        return DateTexts::tr("Umm al-Qura");
    case TCalculationMethod::Civil:
        //: The arithmetic (tabular) Islamic calendar, a calculation method's name.
        return DateTexts::tr("Tabular (civil)");
    case TCalculationMethod::Calculated:
        break;
    }
    //: The program's own calendar from the Moon's age, a calculation method's name.
    return DateTexts::tr("Calculated");
}

QString HijriMonthOfYearText(THijriMonth Month) {
    auto const month = HijriYearMonth(Month);
    //: A Hijri month (%1) of a year (%2) in the reason a month start is refused: "Ramadhan 1447".
    return DateTexts::tr("%1 %2", "month of a year")
        .arg(HijriMonthText(month.Month), LocalNumber(month.Year));
}

namespace {

QString IsoText(const TDatePack& Date) {
    return LocalDigits(QString::fromStdString(IsoDateText(Date)));
}

} // namespace

QString StartRefusalText(const TStartCheck& Check, TCalculationMethod Method) {
    switch (Check.Verdict) {
    case TStartVerdict::Accepted:
        return {};
    case TStartVerdict::OutOfRange:
        //: Why a month start is refused: %1 is a Hijri month and its year.
        return DateTexts::tr("%1 lies outside the calendar").arg(HijriMonthOfYearText(Check.Month));
    case TStartVerdict::TooFar:
        //: Why a month start is refused: %1 a Hijri month and year, %2 its first day
        //: (YYYY-MM-DD) by the method %3, %4 the most days an announcement may move it, %5
        //: the days it would.
        return DateTexts::tr("%1 begins on %2 by the %3 method: an announced first day may "
                             "differ from it by at most %4 days, not %5")
            .arg(HijriMonthOfYearText(Check.Month), IsoText(Check.FirstDay), MethodText(Method),
                 LocalNumber(Check.Limit), LocalNumber(Check.Days));
    case TStartVerdict::DoesNotFit: {
        auto const months = Check.LaterMonth - Check.Month;
        auto const earlier = HijriMonthOfYearText(Check.Month);
        if (months == 1)
            //: Why a month start is refused: with %1 beginning on %2 and %3 on %4, %1
            //: would have %5 days.
            return DateTexts::tr("with %1 beginning on %2 and %3 on %4, %1 would have %5 days; "
                                 "a month has 29 or 30")
                .arg(earlier, IsoText(Check.FirstDay), HijriMonthOfYearText(Check.LaterMonth),
                     IsoText(Check.LaterFirstDay), LocalNumber(Check.Days));
        //: Why a month start is refused: %5 months from %1 would have %6 days; they
        //: have %7 to %8.
        return DateTexts::tr("with %1 beginning on %2 and %3 on %4, the %5 months from %1 would "
                             "have %6 days; they have %7 to %8")
            .arg(earlier, IsoText(Check.FirstDay), HijriMonthOfYearText(Check.LaterMonth),
                 IsoText(Check.LaterFirstDay), LocalNumber(months), LocalNumber(Check.Days),
                 LocalNumber(ShortestMonth * qint64(months)),
                 LocalNumber(LongestMonth * qint64(months)));
    }
    case TStartVerdict::NotAMonth:
    case TStartVerdict::NotADate:
        break;
    }
    // Made by the engine from what a settings file held; no dialog offers them.
    return QString::fromStdString(Check.Reason);
}
