/*
 * Table-driven checks of the Hijri event lookup. Each (month, day) row gives the expected index
 * into HijriEvents, or -1 when no event falls on that day. The name and description lookups must
 * then match that row, or be empty. A second test checks a few texts directly, shows that the
 * Hijri year plays no part, and checks that bitmap names throw std::out_of_range for rows -1 and
 * 10.
 */
#include "engine/HijriEvents.h"

#include <QtTest>
#include <stdexcept>

class TestHijriEvents : public QObject {
    Q_OBJECT
private slots:
    void lookup_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("row");
        QTest::newRow("1 Muharram") << 1 << 1 << 0;
        QTest::newRow("10 Muharram") << 1 << 10 << 1;
        QTest::newRow("12 Rabi' Al-Awwal") << 3 << 12 << 2;
        QTest::newRow("27 Rajab") << 7 << 27 << 3;
        QTest::newRow("1 Ramadhan") << 9 << 1 << 4;
        QTest::newRow("17 Ramadhan") << 9 << 17 << 5;
        // 18 Ramadhan lies between the single-day row 5 (the 17th) and the 19 to 29 range of row 6
        // added by the loop below, so it has no event.
        QTest::newRow("18 Ramadhan") << 9 << 18 << -1;
        QTest::newRow("30 Ramadhan") << 9 << 30 << -1;
        QTest::newRow("1 Shawwal") << 10 << 1 << 7;
        QTest::newRow("7 Dhu Al-Hijjah") << 12 << 7 << -1;
        QTest::newRow("10 Dhu Al-Hijjah") << 12 << 10 << 9;
        // 25 Sha'ban and 9 Dhu Al-Qi'da check that no event's days spill into the month before
        // Ramadhan or Dhu Al-Hijjah.
        QTest::newRow("widening stays in Ramadhan") << 8 << 25 << -1;
        QTest::newRow("widening stays in Dhu Al-Hijjah") << 11 << 9 << -1;
        QTest::newRow("day 0") << 1 << 0 << -1;
        QTest::newRow("negative") << -1 << -1 << -1;
        // Ranged events: every day from 19 to 29 Ramadhan maps to row 6, and 8 and 9 Dhu Al-Hijjah
        // map to row 8, while 7 Dhu Al-Hijjah above stays -1.
        for (int day = 19; day <= 29; ++day)
            QTest::addRow("%d Ramadhan", day) << 9 << day << 6;
        for (int day = 8; day <= 9; ++day)
            QTest::addRow("%d Dhu Al-Hijjah", day) << 12 << day << 8;
    }
    void lookup() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, row);
        QCOMPARE(FindHijriEvent(month, day), row);
        auto const name = HijriEventName(month, day);
        auto const description = HijriEventDescription(month, day);
        if (row < 0) {
            QVERIFY(name.empty());
            QVERIFY(description.empty());
        } else {
            QCOMPARE(name, std::string(HijriEvents[row].Name));
            QCOMPARE(description, std::string(HijriEvents[row].Description));
        }
    }

    void texts() {
        QCOMPARE(HijriEventNameOf(TDatePack{17, 9, 1}), std::string("Nazul Al-Qur'an"));
        // The same day with year 9000 gives the same name, because only month and day are looked
        // at.
        QCOMPARE(HijriEventNameOf(TDatePack{17, 9, 9000}), std::string("Nazul Al-Qur'an"));
        QCOMPARE(HijriEventDescriptionOf(TDatePack{1, 1, 1446}),
                 std::string("Islamic New Year. A new year in the Islamic \"Hijri\" Calendar."));
        QCOMPARE(
            HijriEventDescription(9, 25),
            std::string("Laylat-ul-Qadr (Night of Power). The Actual night is unknown, known to be "
                        "within last ten days of Ramadhan)."));
        QCOMPARE(HijriEventBitmapName(5), std::string("BMP_QUR'AN"));
        QCOMPARE(HijriEventBitmapName(8), std::string("BMP_HAJJ"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, HijriEventBitmapName(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, HijriEventBitmapName(10));
    }
};

QTEST_APPLESS_MAIN(TestHijriEvents)
#include "test_HijriEvents.moc"
