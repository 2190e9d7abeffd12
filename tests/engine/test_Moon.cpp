#include "engine/Moon.h"

#include <QtTest>
#include <atomic>
#include <random>
#include <thread>
#include <vector>

class TestMoon : public QObject {
    Q_OBJECT
private slots:
    void julianDay_data() {
        QTest::addColumn<QList<int>>("civil");
        QTest::addColumn<double>("jd");
        QTest::newRow("11 Mar 2024 19:30") << QList<int>{2024, 3, 11, 19, 30, 0} << 2460381.3125;
        QTest::newRow("J2000.0") << QList<int>{2000, 1, 1, 12, 0, 0} << 2451545.0;
        QTest::newRow("22 Feb 2004 19:30, before March")
            << QList<int>{2004, 2, 22, 19, 30, 0} << 2453058.3125;
        QTest::newRow("1 Mar 2004, after a leap day")
            << QList<int>{2004, 3, 1, 0, 0, 0} << 2453065.5;
        QTest::newRow("seconds count")
            << QList<int>{2000, 1, 1, 12, 0, 36} << 2451545.0 + 36.0 / 86400;
    }
    void julianDay() {
        QFETCH(QList<int>, civil);
        QFETCH(double, jd);
        QCOMPARE(JulianDay(civil[0], civil[1], civil[2], civil[3], civil[4], civil[5]), jd);
    }

    void normalizeDegrees_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("normal");
        QTest::newRow("370") << 370.0 << 10.0;
        QTest::newRow("-10") << -10.0 << 350.0;
        QTest::newRow("720") << 720.0 << 0.0;
        QTest::newRow("-360 gives 360") << -360.0 << 360.0;
        QTest::newRow("-725") << -725.0 << 355.0;
        QTest::newRow("0") << 0.0 << 0.0;
    }
    void normalizeDegrees() {
        QFETCH(double, x);
        QFETCH(double, normal);
        QCOMPARE(NormalizeDegrees(x), normal);
    }

    void sinCosInDegrees() {
        QCOMPARE(SinDeg(90), 1.0);
        QCOMPARE(CosDeg(-360), 1.0);
        QVERIFY(qAbs(SinDeg(390) - 0.5) < 1e-12);
    }

    void moonAge_data() {
        QTest::addColumn<QList<int>>("date");
        QTest::addColumn<double>("age");
        QTest::newRow("11 Mar 2024, first evening") << QList<int>{2024, 3, 11} << 1.0;
        QTest::newRow("10 Mar 2024, month ends") << QList<int>{2024, 3, 10} << 30.0;
        QTest::newRow("21 Feb 2004") << QList<int>{2004, 2, 21} << 1.0;
        QTest::newRow("1 Jan 2000") << QList<int>{2000, 1, 1} << 24.0;
    }
    void moonAge() {
        QFETCH(QList<int>, date);
        QFETCH(double, age);
        QCOMPARE(MoonAge(JulianDay(date[0], date[1], date[2], 19, 30, 0)), age);
    }

    // Waxing after the new moon of 10 March 2024, full near 25 March, waning
    // before the next new moon of 8 April.
    void phaseSignFollowsTheMoon() {
        QVERIFY(MoonPhase(JulianDay(2024, 3, 12, 19, 30, 0)) > 0);
        QVERIFY(MoonPhase(JulianDay(2024, 3, 18, 19, 30, 0)) > 0);
        QVERIFY(qAbs(MoonPhase(JulianDay(2024, 3, 25, 7, 0, 0))) > 0.99);
        QVERIFY(MoonPhase(JulianDay(2024, 4, 2, 19, 30, 0)) < 0);
        QVERIFY(MoonPhase(JulianDay(2024, 4, 7, 19, 30, 0)) < 0);
        QVERIFY(qAbs(MoonPhase(JulianDay(2024, 4, 7, 19, 30, 0))) < 0.05);
    }

    // The age lies in 1..30 at every evening of the years the calendar shows,
    // so the loop bound is never what ends a real count.
    void ageStaysInRange() {
        for (double jd = JulianDay(1800, 1, 1, 19, 30, 0); jd < JulianDay(2300, 12, 31, 19, 30, 0);
             jd += 1) {
            auto const age = MoonAge(jd);
            if (age < 1 || age > 30)
                QFAIL(qPrintable(QString("age %1 at JD %2").arg(age).arg(jd, 0, 'f', 4)));
        }
    }

    // The remembered age is the counted one whatever order evenings come in
    // and however many threads ask at once: each thread takes evenings of
    // 1..9999 at random, so entries are made from any day of a lunation and
    // slots are shared and overwritten (662 years apart) while others read.
    void rememberedAgeIsTheCountedOne() {
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (unsigned seed = 1; seed <= 4; ++seed)
            threads.emplace_back([seed, &wrong] {
                std::mt19937 random(seed);
                std::uniform_int_distribution<int> day(0, 3652058);
                std::uniform_int_distribution<int> near(-40, 40);
                auto const first = JulianDay(1, 1, 1, 19, 30, 0);
                for (int i = 0; i < 20000; ++i) {
                    auto const jd = first + day(random);
                    for (auto const evening : {jd, jd + near(random)})
                        if (RememberedMoonAge(evening) != MoonAge(evening))
                            ++wrong;
                }
            });
        for (auto& thread : threads)
            thread.join();
        QCOMPARE(wrong.load(), 0);
        // Another time of day is counted, not looked up in the evenings' table.
        auto const noon = JulianDay(2024, 3, 11, 12, 0, 0);
        QCOMPARE(RememberedMoonAge(noon), MoonAge(noon));
    }
};

QTEST_APPLESS_MAIN(TestMoon)
#include "test_Moon.moc"
