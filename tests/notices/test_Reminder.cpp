// Which reminder is given at a moment. The calculated calendar: 1 Shawwal
// 1447 (Eid-ul-Fitr) is Thursday 19 March 2026, 19 Ramadhan (the first day
// of Laylat-ul-Qadr) 8 March, 13 Rajab (the first White Day) Friday 2
// January, 16 Rajab Monday 5 January, 10 Muharram 1448 (Ashura) 25 June.
#include "methods/Methods.h"
#include "notices/Reminder.h"

#include <QTest>
#include <QTimeZone>

namespace {

// Callers give year, month, day, but TDatePack is built day first. The default TDatePack{} is the
// empty date that rows use for "no reminder".
TDatePack Date(int Year, int Month, int Day) {
    return TDatePack{Day, Month, Year};
}

// Every moment in the data table is in UTC. With no place given, the evening starts at a fixed
// 19:30, so these hours fall either side of that limit.
QDateTime Utc(int Year, int Month, int Day, int Hour, int Minute = 0) {
    return QDateTime(QDate(Year, Month, Day), QTime(Hour, Minute), QTimeZone::utc());
}

// LastReminded is the day a reminder was last given. It defaults to the empty date, meaning
// nothing has been reminded yet.
TCalendarSettings Options(bool HolyDays, bool Fasting, TDatePack LastReminded = {}) {
    TCalendarSettings settings;
    settings.HolyDayReminders = HolyDays;
    settings.FastingDays = Fasting;
    settings.LastReminded = LastReminded;
    return settings;
}

// Calculated days carry the crescent caveat. announcedMonthIsSure shows the same text without it
// once the month's start is announced.
QString const Eid = "Eid-ul-Fitr (1 Shawwal 1447) — subject to the crescent being seen";

} // namespace

// This declaration lets TCalendarSettings be a QTest column type and be moved through QFETCH.
Q_DECLARE_METATYPE(TCalendarSettings)

class TestReminder : public QObject {
    Q_OBJECT

private slots:
    // No place: the evening begins at 19:30.
    void reminders_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<TCalendarSettings>("settings");
        QTest::addColumn<TDatePack>("day"); // the empty date: no reminder
        QTest::addColumn<QString>("text");
        auto const holyDays = Options(true, false);
        auto const fasting = Options(false, true);
        auto const both = Options(true, true);
        auto row = [](const char* Name, QDateTime Moment, TCalendarSettings Settings, TDatePack Day,
                      QString Text) { QTest::newRow(Name) << Moment << Settings << Day << Text; };
        // At 19:30 on 18 March the evening before Eid has begun, so the reminder is for tomorrow.
        // At 16:00 the same day nothing is due.
        row("the evening before Eid", Utc(2026, 3, 18, 19, 30), holyDays, Date(2026, 3, 19),
            "Tomorrow: " + Eid);
        row("that afternoon: not yet", Utc(2026, 3, 18, 16), holyDays, {}, {});
        // Without LastReminded, a missed evening is caught up in the morning with "Today". Once
        // LastReminded equals 19 March, nothing is repeated.
        row("Eid morning, the computer off the evening before", Utc(2026, 3, 19, 8), holyDays,
            Date(2026, 3, 19), "Today: " + Eid);
        row("Eid morning, reminded the evening before", Utc(2026, 3, 19, 8),
            Options(true, false, Date(2026, 3, 19)), {}, {});
        // By 20:00 on 19 March the evening of 20 March has begun, so Eid is over.
        row("Eid evening: the day has passed", Utc(2026, 3, 19, 20), holyDays, {}, {});
        // LastReminded on 20 March, a later day, also silences the reminder for 19 March.
        row("a later day reminded already", Utc(2026, 3, 18, 20),
            Options(true, false, Date(2026, 3, 20)), {}, {});
        row("reminders off", Utc(2026, 3, 18, 20), Options(false, false), {}, {});
        row("Laylat-ul-Qadr: before its first day", Utc(2026, 3, 7, 20), holyDays, Date(2026, 3, 8),
            "Tomorrow: Laylat-ul-Qadr (19 Ramadhan 1447) — subject to the crescent being seen");
        // Laylat-ul-Qadr is reminded only before its first night. The evening of 8 March, which
        // leads to 20 Ramadhan, gives nothing.
        row("Laylat-ul-Qadr: not before its second", Utc(2026, 3, 8, 20), holyDays, {}, {});
        row("a White Day", Utc(2026, 1, 1, 20), fasting, Date(2026, 1, 2),
            "Tomorrow: a Sunnah fast, The White Days (13 Rajab 1447) — subject to the crescent "
            "being seen");
        // A Monday fast follows the weekday alone, so its text has no crescent caveat. The White
        // Day on 13 Rajab does have one.
        row("a Monday: no crescent moves it", Utc(2026, 1, 4, 20), fasting, Date(2026, 1, 5),
            "Tomorrow: a Sunnah fast, Monday (16 Rajab 1447)");
        row("a Monday, fasting days off", Utc(2026, 1, 4, 20), holyDays, {}, {});
        row("a Monday in Ramadhan is no Sunnah fast", Utc(2026, 2, 22, 20), fasting, {}, {});
        // With both holy days and fasting on, Ashura's two reasons are merged into one text.
        row("Ashura, a holy day and a fast: one reminder", Utc(2026, 6, 24, 20), both,
            Date(2026, 6, 25),
            "Tomorrow: Ashura, and a Sunnah fast (10 Muharram 1448) — subject to the crescent "
            "being seen");
    }
    void reminders() {
        QFETCH(QDateTime, moment);
        QFETCH(TCalendarSettings, settings);
        QFETCH(TDatePack, day);
        QFETCH(QString, text);
        auto const calendar = MakeHijriCalendar(TCalculationMethod::Calculated, 0, {});
        // The calendar is calculated with offset 0 and no announced starts. Passing no place
        // leaves the fixed 19:30 evening in force.
        auto const reminder = ReminderAt(calendar, settings, moment, std::nullopt);
        QCOMPARE(reminder ? reminder->Day : TDatePack{}, day);
        QCOMPARE(reminder ? reminder->Text : QString(), text);
        // Tomorrow is checked only when a reminder exists. It must match the "Tomorrow" prefix of
        // the text.
        if (reminder)
            QCOMPARE(reminder->Tomorrow, text.startsWith("Tomorrow"));
    }

    // After sunset where the place is known: at Mecca the Sun sets at 18:31
    // on 18 March 2026.
    void afterSunset() {
        QTimeZone const riyadh("Asia/Riyadh");
        auto const mecca = std::optional(TPlace{21.4225, 39.8262});
        auto const calendar = MakeHijriCalendar(TCalculationMethod::Calculated, 0, {});
        // With a place given, sunset replaces 19:30. 18:30 and 18:32 Riyadh time fall either side
        // of Mecca's 18:31 sunset.
        auto const at = [&](int Hour, int Minute) {
            return ReminderAt(calendar, Options(true, false),
                              QDateTime(QDate(2026, 3, 18), QTime(Hour, Minute), riyadh), mecca);
        };
        QVERIFY(!at(18, 30));
        QVERIFY(at(18, 32));
    }

    // An announced start takes the doubt away.
    void announcedMonthIsSure() {
        // The announced start puts 1 Shawwal on 20 March, a day later than calculated. That is why
        // the evening of 19 March now gives the reminder.
        auto const calendar =
            MakeHijriCalendar(TCalculationMethod::Calculated, 0, {{1447, 10, Date(2026, 3, 20)}});
        auto const reminder =
            ReminderAt(calendar, Options(true, false), Utc(2026, 3, 19, 20), std::nullopt);
        QVERIFY(reminder);
        QCOMPARE(reminder->Text, QString("Tomorrow: Eid-ul-Fitr (1 Shawwal 1447)"));
    }
};

// No QApplication is created, because ReminderAt needs no widgets.
QTEST_APPLESS_MAIN(TestReminder)
#include "test_Reminder.moc"
