// What the tray tip and moonleaf-date say for today at a moment: with the
// day from sunset and with predicted days, a few words after the Hijri date;
// otherwise exactly what they always said. The calculated calendar: 16
// February 2026 is 29 Sha'ban 1447, 1 Ramadhan is 18 February.
#include "core/DateTexts.h"
#include "engine/CalculatedMethod.h"
#include "engine/TodayText.h"
#include "sunset/HijriTodayText.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimeZone>

namespace {

using TStarts = std::vector<TMonthStart>;

auto const Mecca = std::optional(TPlace{21.4225, 39.8262});
QTimeZone const Riyadh("Asia/Riyadh");

QDateTime Utc(int Month, int Day, int Hour, int Minute = 0) {
    return QDateTime(QDate(2026, Month, Day), QTime(Hour, Minute), QTimeZone::utc());
}

// A tip of a predicted holy day with a correction: longer than the 127
// characters a notification area takes.
QString MiladTip() {
    return "12th Rabi Al-Awwal, 1446 A.H. (predicted)\r\n16th September, 2024 C.E.\r\n" +
           CorrectionText(-2) + "\r\n\r\n** Today is Milad-un-Nabi";
}

// 1 Ramadhan announced a day early: from its 30th day on, days are predictions.
TStarts const RamadhanSeen = {{1447, 9, TDatePack{17, 2, 2026}}};

} // namespace

Q_DECLARE_METATYPE(std::optional<TPlace>)
Q_DECLARE_METATYPE(TStarts)

class TestHijriTodayText : public QObject {
    Q_OBJECT

private slots:
    void tip_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<bool>("fromSunset");
        QTest::addColumn<std::optional<TPlace>>("place");
        QTest::addColumn<TStarts>("starts");
        QTest::addColumn<QString>("tip");
        std::optional<TPlace> const none;
        auto row = [](const char* Name, QDateTime Moment, bool FromSunset,
                      std::optional<TPlace> Place, TStarts Starts, QString Tip) {
            QTest::newRow(Name) << Moment << FromSunset << Place << Starts << Tip;
        };
        row("from midnight, in the evening", Utc(2, 16, 20), false, none, {},
            "29th Sha'ban, 1447 A.H.\r\n16th February, 2026 C.E.");
        row("from sunset, before 19:30", Utc(2, 16, 19, 29), true, none, {},
            "29th Sha'ban, 1447 A.H.\r\n16th February, 2026 C.E.");
        row("from sunset, no place: at 19:30", Utc(2, 16, 19, 30), true, none, {},
            "30th Sha'ban, 1447 A.H. (since 19:30)\r\n16th February, 2026 C.E.");
        row("from sunset at Mecca (18:19)", QDateTime(QDate(2026, 2, 16), QTime(18, 20), Riyadh),
            true, Mecca, {}, "30th Sha'ban, 1447 A.H. (since sunset)\r\n16th February, 2026 C.E.");
        row("the holy day line follows the Hijri day", Utc(2, 16, 20), true, none, RamadhanSeen,
            "1st Ramadhan, 1447 A.H. (since 19:30)\r\n16th February, 2026 C.E.\r\n\r\n"
            "** Today is Ramadhan");
        row("a predicted day", Utc(3, 18, 12), false, none, RamadhanSeen,
            "30th Ramadhan, 1447 A.H. (predicted)\r\n18th March, 2026 C.E.");
        row("a predicted day since sunset", Utc(3, 17, 20), true, none, RamadhanSeen,
            "30th Ramadhan, 1447 A.H. (since 19:30, predicted)\r\n17th March, 2026 C.E.");
    }
    void tip() {
        QFETCH(QDateTime, moment);
        QFETCH(bool, fromSunset);
        QFETCH(std::optional<TPlace>, place);
        QFETCH(TStarts, starts);
        QFETCH(QString, tip);
        THijriCalendar const calendar(CalculatedMonths(), 0, starts);
        auto const today = TellToday(calendar, moment, fromSunset, place);
        QCOMPARE(TodayTip(calendar, today), tip);
        QVERIFY(today.NextChange > moment);
        // Nothing to note: byte for byte what the tip always said.
        if (!tip.contains('(')) {
            THijriDay day;
            QCOMPARE(tip, QString::fromStdString(TodayText(calendar, today.Gregorian, day)));
        }
    }

    // A tip over what the notification area takes loses the correction's
    // line first, then whole lines: never half a holy day's name.
    void tipWithin_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("tip");
        QTest::newRow("fits: as it is") << 200 << MiladTip();
        QTest::newRow("the correction goes first")
            << 127
            << "12th Rabi Al-Awwal, 1446 A.H. (predicted)\r\n16th September, 2024 C.E.\r\n\r\n"
               "** Today is Milad-un-Nabi";
        QTest::newRow("then whole lines, no blank one left")
            << 90 << "12th Rabi Al-Awwal, 1446 A.H. (predicted)\r\n16th September, 2024 C.E.";
        QTest::newRow("a first line alone over it is cut") << 20 << "12th Rabi Al-Awwal, ";
    }
    void tipWithin() {
        QFETCH(int, limit);
        QFETCH(QString, tip);
        QVERIFY(MiladTip().size() > 127);
        QCOMPARE(TipWithin(MiladTip(), -2, limit), tip);
    }

    // In other digits the evening hour is written in them too: no line of
    // the tip mixes two sets of digits.
    void tipInTheDigitsInForce() {
        TTextStyle style;
        style.Zero = QChar(0x0660); // Arabic-Indic
        SetTextStyle(style);
        auto const restore = qScopeGuard([] { SetTextStyle({}); });
        THijriCalendar const calendar(CalculatedMonths(), 0, {});
        auto const tip =
            TodayTip(calendar, TellToday(calendar, Utc(2, 16, 20), true, std::nullopt));
        QVERIFY2(tip.contains(QString::fromUtf8("١٩:٣٠")), qPrintable(tip));
        QVERIFY2(!tip.contains(QRegularExpression("[0-9]")), qPrintable(tip));
    }
};

QTEST_APPLESS_MAIN(TestHijriTodayText)
#include "test_HijriTodayText.moc"
