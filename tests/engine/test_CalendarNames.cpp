/*
 * Checks the English wording of dates and month names. This covers day ordinals, era suffixes in
 * both calendars, the empty Hijri date, out-of-range months and the Hijri month list. The
 * dateTexts rows go through HijriDateToStr or GregorianDateToStr, chosen by the hijri column,
 * while the other slots call the name functions directly.
 */
#include "engine/CalendarNames.h"

#include <QtTest>
#include <stdexcept>

class TestCalendarNames : public QObject {
    Q_OBJECT
private slots:
    // The hijri column selects the formatter, and text is the exact string expected.
    void dateTexts_data() {
        QTest::addColumn<bool>("hijri");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("text");
        QTest::newRow("1st") << false << 1 << 1 << 2004 << "1st January, 2004 C.E.";
        QTest::newRow("22nd") << false << 22 << 2 << 2004 << "22nd February, 2004 C.E.";
        // Negative years print without a sign and take B.C.; year 0 takes C.E., as the row below
        // shows.
        QTest::newRow("before the era") << false << 15 << 3 << -44 << "15th March, 44 B.C.";
        // Days 11, 12 and 13 take "th", while 21, 22, 23 and 31 take "st", "nd" and "rd".
        QTest::newRow("11th") << false << 11 << 12 << 2024 << "11th December, 2024 C.E.";
        QTest::newRow("12th") << false << 12 << 5 << 2024 << "12th May, 2024 C.E.";
        QTest::newRow("13th") << false << 13 << 6 << 2024 << "13th June, 2024 C.E.";
        QTest::newRow("21st") << false << 21 << 7 << 2024 << "21st July, 2024 C.E.";
        QTest::newRow("31st") << false << 31 << 8 << 2024 << "31st August, 2024 C.E.";
        QTest::newRow("year 0 takes the era suffix")
            << false << 1 << 1 << 0 << "1st January, 0 C.E.";
        QTest::newRow("Ramadhan") << true << 1 << 9 << 1445 << "1st Ramadhan, 1445 A.H.";
        QTest::newRow("apostrophe") << true << 30 << 8 << 1445 << "30th Sha'ban, 1445 A.H.";
        QTest::newRow("23rd") << true << 23 << 11 << 1425 << "23rd Dhu Al-Qi'da, 1425 A.H.";
        QTest::newRow("2nd") << true << 2 << 3 << 1446 << "2nd Rabi' Al-Awwal, 1446 A.H.";
        QTest::newRow("before the Hijra") << true << 29 << 12 << -1 << "29th Dhu Al-Hijjah, 1 B.H.";
        // An all-zero Hijri date gives empty text, whereas the Gregorian formatter throws on the
        // same pack (see monthOutOfRangeThrows).
        QTest::newRow("empty date") << true << 0 << 0 << 0 << "";
        // INT32_MIN prints as 2147483648 B.H., so its magnitude is written out in full.
        QTest::newRow("lowest year")
            << true << 1 << 1 << INT32_MIN << "1st Muharram, 2147483648 B.H.";
    }
    void dateTexts() {
        QFETCH(bool, hijri);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, text);
        TDatePack const d{day, month, year};
        auto const made = hijri ? HijriDateToStr(d) : GregorianDateToStr(d);
        QCOMPARE(QString::fromStdString(made), text);
    }

    // Month 0 and month 13 throw std::out_of_range, whether passed to the name functions or inside
    // a date pack.
    void monthOutOfRangeThrows() {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, GregorianMonthName(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, HijriMonthName(13));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, GregorianDateToStr(TDatePack{0, 0, 0}));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, HijriDateToStr(TDatePack{1, 13, 1445}));
    }

    void monthList() {
        // Twelve names, indexed from 0: list[5] is the sixth month.
        auto list = CreateHijriMonthList();
        QCOMPARE(list.size(), size_t(12));
        QCOMPARE(list.front(), std::string("Muharram"));
        QCOMPARE(list[5], std::string("Jumada Al-Thani"));
        QCOMPARE(list.back(), std::string("Dhu Al-Hijjah"));
        list.clear(); // the caller's own copy: the next list is whole again
        QCOMPARE(CreateHijriMonthList().size(), size_t(12));
    }
};

QTEST_APPLESS_MAIN(TestCalendarNames)
#include "test_CalendarNames.moc"
