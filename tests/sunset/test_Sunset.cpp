#include "sunset/Sunset.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

double Radians(double Degrees) {
    return Degrees * std::numbers::pi / 180;
}
double Degrees(double Radians) {
    return Radians * 180 / std::numbers::pi;
}

// Sunset by NOAA's solar calculator (its spreadsheet's steps, after Meeus):
// degrees, Julian centuries from J2000.0, good to about a minute between the
// polar circles. The evening after the Sun's transit on Date in Universal
// Time, found by evaluating the Sun at the last estimate until it settles.
std::optional<QDateTime> NoaaSunset(QDate Date, double Latitude, double Longitude) {
    constexpr double ZenithAtSunset = 90.833; // the upper limb, with standard refraction
    auto const midnightJd = static_cast<double>(Date.toJulianDay()) - 0.5;
    double hours = 18; // Universal Time, after 0h of Date
    for (int step = 0; step < 5; ++step) {
        auto const t = (midnightJd + hours / 24 - 2451545) / 36525;
        auto const meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360);
        auto const meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
        auto const eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
        auto const centre =
            std::sin(Radians(meanAnomaly)) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
            std::sin(Radians(2 * meanAnomaly)) * (0.019993 - 0.000101 * t) +
            std::sin(Radians(3 * meanAnomaly)) * 0.000289;
        auto const node = Radians(125.04 - 1934.136 * t); // the Moon's ascending node
        auto const apparentLongitude = meanLongitude + centre - 0.00569 - 0.00478 * std::sin(node);
        auto const meanObliquity =
            23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
        auto const obliquity = meanObliquity + 0.00256 * std::cos(node);
        auto const declination =
            std::asin(std::sin(Radians(obliquity)) * std::sin(Radians(apparentLongitude)));
        auto const y = std::pow(std::tan(Radians(obliquity / 2)), 2);
        auto const l0 = Radians(meanLongitude);
        auto const m = Radians(meanAnomaly);
        auto const equationOfTime = // minutes
            4 * Degrees(y * std::sin(2 * l0) - 2 * eccentricity * std::sin(m) +
                        4 * eccentricity * y * std::sin(m) * std::cos(2 * l0) -
                        0.5 * y * y * std::sin(4 * l0) -
                        1.25 * eccentricity * eccentricity * std::sin(2 * m));
        auto const cosHourAngle = std::cos(Radians(ZenithAtSunset)) /
                                      (std::cos(Radians(Latitude)) * std::cos(declination)) -
                                  std::tan(Radians(Latitude)) * std::tan(declination);
        if (cosHourAngle < -1 || cosHourAngle > 1)
            return std::nullopt;
        hours = 12 - Longitude / 15 - equationOfTime / 60 + Degrees(std::acos(cosHourAngle)) / 15;
    }
    return QDateTime(Date, QTime(0, 0), Qt::UTC).addMSecs(std::llround(hours * 3600000));
}

} // namespace

class TestSunset : public QObject {
    Q_OBJECT

private slots:
    // Every evening of a year, so both solstices, the equinoxes and both
    // clock changes are in. One minute is well inside NOAA's own accuracy
    // and catches the 100 s that libitl's Delta T would put on today's dates.
    void againstNoaa_data() {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Mecca") << 21.4225 << 39.8262 << QByteArray("Asia/Riyadh");
        QTest::newRow("Jakarta") << -6.2088 << 106.8456 << QByteArray("Asia/Jakarta");
        QTest::newRow("Istanbul") << 41.0082 << 28.9784 << QByteArray("Europe/Istanbul");
        QTest::newRow("London") << 51.5074 << -0.1278 << QByteArray("Europe/London");
        QTest::newRow("Reykjavik") << 64.1466 << -21.9426 << QByteArray("Atlantic/Reykjavik");
    }
    void againstNoaa() {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QByteArray, zone);
        auto const timeZone = QTimeZone(zone);
        for (auto date = QDate(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
            auto const sunset = SunsetOn(date, TPlace{latitude, longitude}, timeZone);
            auto const expected = NoaaSunset(date, latitude, longitude);
            auto const where = date.toString(Qt::ISODate).toLocal8Bit();
            QVERIFY2(sunset && expected, where.constData());
            QVERIFY2(std::abs(sunset->secsTo(*expected)) <= 60,
                     qPrintable(date.toString(Qt::ISODate) + ": libitl " +
                                sunset->toString(Qt::ISODate) + ", NOAA " +
                                expected->toTimeZone(timeZone).toString(Qt::ISODate)));
            QCOMPARE(sunset->timeZone(), timeZone);
        }
    }

    // Reykjavik's clock runs on Greenwich time an hour and a half ahead of
    // its Sun, so around midsummer the Sun sets after midnight.
    void sunsetAfterMidnight() {
        auto const sunset = SunsetOn(QDate(2024, 6, 21), TPlace{64.1466, -21.9426},
                                     QTimeZone("Atlantic/Reykjavik"));
        QVERIFY(sunset);
        QCOMPARE(sunset->date(), QDate(2024, 6, 22));
        QCOMPARE(sunset->time().hour(), 0);
        QVERIFY(sunset->time().minute() < 10);
    }

    void noSunset_data() {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QDate>("date");
        auto const tromso = TPlace{69.6492, 18.9553};
        auto const longyearbyen = TPlace{78.2232, 15.6267};
        QTest::newRow("Tromso, midnight sun")
            << tromso.Latitude << tromso.Longitude << QDate(2024, 6, 21);
        QTest::newRow("Tromso, polar night")
            << tromso.Latitude << tromso.Longitude << QDate(2024, 12, 21);
        // The first sunset after the midnight sun only grazes the horizon, and
        // libitl's last step puts it over an hour early: no sunset, not a wrong one.
        QTest::newRow("Longyearbyen, the Sun grazing")
            << longyearbyen.Latitude << longyearbyen.Longitude << QDate(2025, 8, 24);
        QTest::newRow("Longyearbyen, midnight sun")
            << longyearbyen.Latitude << longyearbyen.Longitude << QDate(2024, 6, 21);
        QTest::newRow("Longyearbyen, polar night")
            << longyearbyen.Latitude << longyearbyen.Longitude << QDate(2024, 12, 21);
        QTest::newRow("North Pole") << 90.0 << 0.0 << QDate(2024, 3, 1);
    }
    void noSunset() {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QDate, date);
        QVERIFY(!SunsetOn(date, TPlace{latitude, longitude}, QTimeZone("Europe/Oslo")));
    }

    void invalidInput() {
        QVERIFY(!SunsetOn(QDate(), TPlace{21.4, 39.8}));
        QVERIFY(!SunsetOn(QDate(2024, 3, 10), TPlace{91, 0}));
        QVERIFY(!SunsetOn(QDate(2024, 3, 10), TPlace{0, std::nan("")}));
    }
};

QTEST_APPLESS_MAIN(TestSunset)
#include "test_Sunset.moc"
