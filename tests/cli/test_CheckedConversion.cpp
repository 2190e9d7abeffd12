/*
 * Checks that CheckedGregorianToHijri reports each refusal as a TConversionStatus: a correction of
 * 3 or -3, or a shift past either end of the calendar. Each row gives a Gregorian date, a
 * correction, the expected status and the expected Hijri result. status() installs a counting
 * message handler around the call, puts the previous handler back, and then compares the status,
 * the message count, the result and the status text.
 */
#include "cli/CheckedConversion.h"
#include "engine/EngineMessages.h"

#include <QTest>

// Registering both types lets QTest::addColumn and QFETCH carry them as column values.
Q_DECLARE_METATYPE(TDatePack)
Q_DECLARE_METATYPE(TConversionStatus)

// A refusal comes back as a status and never reaches the engine's message
// handler, where the command-line tool could only throw.
class TestCheckedConversion : public QObject {
    Q_OBJECT

private slots:
    void status_data() {
        QTest::addColumn<TDatePack>("gregorian");
        QTest::addColumn<int>("correction");
        QTest::addColumn<TConversionStatus>("status");
        // The result starts as {} in status(), so expecting {} proves that a refusal wrote nothing
        // into it.
        QTest::addColumn<TDatePack>("hijri"); // {} when untouched
        QTest::newRow("11 Mar 2024 -> 1 Ramadhan 1445")
            << TDatePack{11, 3, 2024} << 0 << TConversionStatus::Converted << TDatePack{1, 9, 1445};
        // A Day of -1 marks a row whose converted value is not pinned here; status() then only
        // checks that a positive year came back.
        QTest::newRow("31 Dec 9999 with -2 still converts")
            << TDatePack{31, 12, 9999} << -2 << TConversionStatus::Converted
            << TDatePack{-1, -1, -1};
        QTest::newRow("31 Dec 9999 with +1 leaves the calendar")
            << TDatePack{31, 12, 9999} << 1 << TConversionStatus::OutOfRange << TDatePack{};
        QTest::newRow("1 Jan 1 with -1 leaves the calendar")
            << TDatePack{1, 1, 1} << -1 << TConversionStatus::OutOfRange << TDatePack{};
        QTest::newRow("correction 3")
            << TDatePack{11, 3, 2024} << 3 << TConversionStatus::BadCorrection << TDatePack{};
        QTest::newRow("correction -3")
            << TDatePack{11, 3, 2024} << -3 << TConversionStatus::BadCorrection << TDatePack{};
    }

    void status() {
        QFETCH(TDatePack, gregorian);
        QFETCH(int, correction);
        QFETCH(TConversionStatus, status);
        QFETCH(TDatePack, hijri);
        int messages = 0;
        // The lambda counts by reference into a local, so the handler it replaces is kept and must
        // be put back before the slot can return.
        auto const previous = SetEngineMessageHandler([&](const std::string&) { ++messages; });
        TDatePack result{};
        auto const got = CheckedGregorianToHijri(gregorian, correction, result);
        // This comes before any QCOMPARE, because a failing comparison returns from the slot and
        // would leave the handler holding a reference to the dead counter.
        SetEngineMessageHandler(previous);
        QCOMPARE(got, status);
        QCOMPARE(messages, 0);
        if (hijri.Day >= 0)
            QCOMPARE(result, hijri);
        else
            QVERIFY(result.Year > 0); // converted; the value is the engine tests' business
        // The text is empty exactly when the status is Converted: every refusal has words, and
        // success has none.
        QCOMPARE(QString(ConversionStatusText(got)).isEmpty(), got == TConversionStatus::Converted);
    }
};

QTEST_APPLESS_MAIN(TestCheckedConversion)
#include "test_CheckedConversion.moc"
