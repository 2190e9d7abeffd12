// When the 29th evening's question is asked, and which start each answer
// announces. The calculated calendar: Sha'ban 1447 has 30 days, its 29th is
// Monday 16 February 2026 and 1 Ramadhan Wednesday 18 February; 29 Ramadhan
// is 18 March, 29 Dhu Al-Qi'dah 16 May, 29 Rajab 18 January.
#include "methods/Methods.h"
#include "notices/SightingQuestion.h"

#include <QTest>
#include <QTimeZone>

namespace {

TDatePack Date(int Year, int Month, int Day) {
    return TDatePack{Day, Month, Year};
}

auto const Mecca = std::optional(TPlace{21.4225, 39.8262});
QTimeZone const Riyadh("Asia/Riyadh");

QDateTime Utc(int Month, int Day, int Hour, int Minute = 0) {
    return QDateTime(QDate(2026, Month, Day), QTime(Hour, Minute), QTimeZone::utc());
}

THijriCalendar Calculated(const std::vector<TMonthStart>& Starts = {}) {
    return MakeHijriCalendar(TCalculationMethod::Calculated, 0, Starts);
}

} // namespace

Q_DECLARE_METATYPE(TCalendarSettings)
Q_DECLARE_METATYPE(std::optional<TPlace>)

class TestSightingQuestion : public QObject {
    Q_OBJECT

private slots:
    // The month asked about (0: no question) at a moment.
    void whenAsked_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<std::optional<TPlace>>("place");
        QTest::addColumn<TCalendarSettings>("settings");
        QTest::addColumn<int>("month"); // the month whose 29th it is, or 0
        TCalendarSettings const holyMonths;
        auto everyMonth = holyMonths;
        everyMonth.SightingQuestion = TSightingChoice::EveryMonth;
        auto never = holyMonths;
        never.SightingQuestion = TSightingChoice::Never;
        auto asked = holyMonths;
        asked.SightingAsked = THijriYearMonth{1447, 8};
        auto askedBefore = holyMonths;
        askedBefore.SightingAsked = THijriYearMonth{1447, 7};
        std::optional<TPlace> const noPlace;
        auto row = [](const char* Name, QDateTime Moment, std::optional<TPlace> Place,
                      TCalendarSettings Settings,
                      int Month) { QTest::newRow(Name) << Moment << Place << Settings << Month; };
        row("29 Sha'ban, no place, 19:29", Utc(2, 16, 19, 29), noPlace, holyMonths, 0);
        row("29 Sha'ban, no place, 19:30", Utc(2, 16, 19, 30), noPlace, holyMonths, 8);
        row("29 Sha'ban, after midnight", Utc(2, 17, 1), noPlace, holyMonths, 8);
        row("29 Sha'ban, the next morning", Utc(2, 17, 6), noPlace, holyMonths, 0);
        row("28 Sha'ban evening", Utc(2, 15, 21), noPlace, holyMonths, 0);
        row("30 Sha'ban evening", Utc(2, 17, 21), noPlace, holyMonths, 0);
        // Sunset at Mecca on 16 February 2026 is at 18:19 local time.
        row("Mecca, before sunset", QDateTime(QDate(2026, 2, 16), QTime(18, 15), Riyadh), Mecca,
            holyMonths, 0);
        row("Mecca, after sunset", QDateTime(QDate(2026, 2, 16), QTime(18, 20), Riyadh), Mecca,
            holyMonths, 8);
        row("29 Ramadhan: Shawwal is asked", Utc(3, 18, 20), noPlace, holyMonths, 9);
        row("29 Dhu Al-Qi'dah: Dhu Al-Hijjah is asked", Utc(5, 16, 20), noPlace, holyMonths, 11);
        row("29 Rajab: Sha'ban is not asked", Utc(1, 18, 20), noPlace, holyMonths, 0);
        row("29 Rajab, every month", Utc(1, 18, 20), noPlace, everyMonth, 7);
        row("never", Utc(2, 16, 20), noPlace, never, 0);
        row("asked already", Utc(2, 16, 20), noPlace, asked, 0);
        row("another month asked before", Utc(2, 16, 20), noPlace, askedBefore, 8);
    }
    void whenAsked() {
        QFETCH(QDateTime, moment);
        QFETCH(std::optional<TPlace>, place);
        QFETCH(TCalendarSettings, settings);
        QFETCH(int, month);
        auto const question = SightingQuestionAt(Calculated(), settings, moment, place);
        QCOMPARE(question ? question->Month.Month : 0, month);
        if (question) {
            QVERIFY(question->From <= moment && moment < question->Until);
            QCOMPARE(question->Month.Year, 1447);
        }
    }

    // Nobody is asked about a month whose start is announced already.
    void notAskedWhenAnnounced() {
        auto const calendar = Calculated({{1447, 9, Date(2026, 2, 18)}});
        QVERIFY(!SightingQuestionAt(calendar, {}, Utc(2, 16, 20), std::nullopt));
        // Another month's announcement does not stop it.
        auto const other = Calculated({{1447, 7, Date(2025, 12, 21)}});
        QVERIFY(SightingQuestionAt(other, {}, Utc(2, 16, 20), std::nullopt));
    }

    // The calendar's last evening is a 29th, but no answer could be
    // recorded: either start would lie past 31 December 9999.
    void notAskedWhereNoAnswerCouldStand() {
        TCalendarSettings everyMonth;
        everyMonth.SightingQuestion = TSightingChoice::EveryMonth;
        THijriDay last;
        Calculated().DayOf(Date(9999, 12, 31), last);
        QCOMPARE(last.Hijri.Day, 29);
        auto const evening = QDateTime(QDate(9999, 12, 31), QTime(20, 0), QTimeZone::utc());
        QVERIFY(!SightingQuestionAt(Calculated(), everyMonth, evening, std::nullopt));
    }

    // Yes: the next month begins tomorrow; no: this month has its 30th
    // tomorrow. Each answer stands as an announced start and the calendar
    // then tells tomorrow by it; the texts name those days.
    void answersAnnounceTheirDays_data() {
        QTest::addColumn<bool>("seen");
        QTest::addColumn<TDatePack>("firstDay");
        QTest::addColumn<TDatePack>("tomorrow");
        QTest::addColumn<QString>("text");
        QTest::newRow("yes") << true << Date(2026, 2, 17) << TDatePack{1, 9, 1447}
                             << "Yes: tomorrow is 1 Ramadhan";
        QTest::newRow("no") << false << Date(2026, 2, 18) << TDatePack{30, 8, 1447}
                            << "No: tomorrow is 30 Sha'ban";
    }
    void answersAnnounceTheirDays() {
        QFETCH(bool, seen);
        QFETCH(TDatePack, firstDay);
        QFETCH(TDatePack, tomorrow);
        QFETCH(QString, text);
        auto const question = SightingQuestionAt(Calculated(), {}, Utc(2, 16, 20), std::nullopt);
        QVERIFY(question);
        auto const& start = seen ? question->IfSeen : question->IfNotSeen;
        QCOMPARE(start, (TMonthStart{1447, 9, firstDay}));
        QCOMPARE(seen ? SightingYesText(*question) : SightingNoText(*question), text);
        // Shown past midnight, the day it makes has begun: "today". (The
        // evening itself says "tomorrow" at any hour.)
        auto const late = Utc(2, 17, 1);
        auto const evening = Utc(2, 16, 23, 59);
        QCOMPARE(seen ? SightingYesText(*question, late) : SightingNoText(*question, late),
                 QString(text).replace("tomorrow", "today"));
        QCOMPARE(seen ? SightingYesText(*question, evening) : SightingNoText(*question, evening),
                 text);

        std::vector<TMonthStart> starts;
        QVERIFY(
            AddMonthStart(MonthTableOf(TCalculationMethod::Calculated), starts, start).Accepted());
        THijriDay told;
        Calculated(starts).DayOf(Date(2026, 2, 17), told);
        QCOMPARE(told.Hijri, tomorrow);
        // Asked once: with the start announced, the evening asks no more.
        QVERIFY(!SightingQuestionAt(Calculated(starts), {}, Utc(2, 16, 21), std::nullopt));
    }

    void texts() {
        auto const question = SightingQuestionAt(Calculated(), {}, Utc(2, 16, 20), std::nullopt);
        QVERIFY(question);
        QCOMPARE(SightingQuestionText(), QString("Was the new crescent seen tonight?"));
        QCOMPARE(SightingLaterText(), QString("Ask later"));
        QCOMPARE(SightingBodyText(*question),
                 QString("Your answer sets the first day of Ramadhan 1447 in the calendar."));
    }
};

QTEST_APPLESS_MAIN(TestSightingQuestion)
#include "test_SightingQuestion.moc"
