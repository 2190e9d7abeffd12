// The calendar's keys of the settings file, through the program's own load
// and save: [Calendar] Method and the [MonthStarts] lines.
#include "ConfigFolder.h"
#include "core/SettingsFile.h"

#include <QFile>
#include <QTest>

namespace {

// Takes the Hijri year and month, then the Gregorian year, month and day, and stores the date day
// first: Start(1447, 9, 2026, 2, 18) is month 9 of 1447 beginning 18 February 2026.
TMonthStart Start(int Year, int Month, int GYear, int GMonth, int GDay) {
    return {Year, Month, TDatePack{GDay, GMonth, GYear}};
}

using TStarts = std::vector<TMonthStart>;

// Every calendar key away from its default.
TCalendarSettings Chosen(bool WithStarts = true) {
    // With WithStarts false the announced start is left out, which matches a file that holds only
    // the [Calendar] keys, as in the eveningKeys row "all of them".
    TCalendarSettings s;
    if (WithStarts)
        s.MonthStarts = {Start(1447, 9, 2026, 2, 18)};
    s.SightingQuestion = TSightingChoice::EveryMonth;
    s.HolyDayReminders = true;
    s.FastingDays = true;
    s.DayFromSunset = true;
    s.Place = QStringLiteral("21.4225,39.8262");
    s.SightingAsked = THijriYearMonth{1447, 8};
    s.LastReminded = TDatePack{19, 3, 2026};
    return s;
}

} // namespace

// Registering these types lets QTest::addColumn and QFETCH carry them as row data.
Q_DECLARE_METATYPE(TStarts)
Q_DECLARE_METATYPE(TCalendarSettings)

class TestCalendarSettings : public QObject {
    Q_OBJECT
    TConfigFolder ConfigHome;

private slots:
    // Runs once before every other slot; the tests then write files with ConfigHome.WriteSettings
    // and load them through LoadSettings.
    void initTestCase() { ConfigHome.Use(); }

    void load_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("method");
        QTest::addColumn<TStarts>("starts");
        // Calculated is the method expected wherever the file holds no readable Method key.
        auto const calculated = int(TCalculationMethod::Calculated);
        QTest::newRow("a file from before the keys")
            << QByteArray("[General]\nHijriOffSet=1\n[ColorScheme]\nColorScheme=2\n") << calculated
            << TStarts{};
        QTest::newRow("Umm al-Qura") << QByteArray("[Calendar]\nMethod=umm-al-qura\n")
                                     << int(TCalculationMethod::UmmAlQura) << TStarts{};
        QTest::newRow("other letter case and blanks")
            << QByteArray("[calendar]\n method = Civil \n") << int(TCalculationMethod::Civil)
            << TStarts{};
        QTest::newRow("an unknown method is the default")
            << QByteArray("[Calendar]\nMethod=lunar\n") << calculated << TStarts{};
        // Lines come in any order and blanks around '=' are allowed; the loaded starts are ordered
        // by year, then month.
        QTest::newRow("month starts in month order, whatever the file's")
            << QByteArray("[MonthStarts]\n1447-10=2026-03-20\n1447-09 = 2026-02-18\n") << calculated
            << TStarts{Start(1447, 9, 2026, 2, 18), Start(1447, 10, 2026, 3, 20)};
        // The five lines are a month written with one digit, month 13, a day-first date, a line
        // starting with ';', and 1448-01; only the last is expected back.
        QTest::newRow("lines that are no month start are not read")
            << QByteArray("[MonthStarts]\n1447-9=2026-02-18\n1447-13=2026-02-18\n"
                          "1447-11=18/04/2026\n; 1447-12=2026-05-18\n1448-01=2026-06-16\n")
            << calculated << TStarts{Start(1448, 1, 2026, 6, 16)};
        // The second line would give 19 February; the expected list keeps only the first line's 18
        // February.
        QTest::newRow("a month twice: the first line counts")
            << QByteArray("[MonthStarts]\n1447-09=2026-02-18\n01447-09=2026-02-19\n") << calculated
            << TStarts{Start(1447, 9, 2026, 2, 18)};
    }
    void load() {
        QFETCH(QByteArray, content);
        QFETCH(int, method);
        QFETCH(TStarts, starts);
        // Before loading, Calendar is set to a method and a start that no row expects. A row
        // therefore passes only if LoadSettings replaces both fields rather than leaving them as
        // they were.
        ConfigHome.WriteSettings(content);
        Settings.Calendar = {TCalculationMethod::Civil, {Start(1, 1, 622, 7, 19)}};
        LoadSettings();
        QCOMPARE(int(Settings.Calendar.Method), method);
        QCOMPARE(Settings.Calendar.MonthStarts, starts);
    }

    // Saving what a file from before these keys loads to writes it back
    // byte for byte: no [Calendar], no [MonthStarts].
    void anOldFileKeepsItsBytes() {
        // CRLF line ends and this key order must come back unchanged, so a save may not rewrite
        // lines that hold no new value.
        QByteArray const old("[General]\r\nMaximise=0\r\nNewsOnStart=1\r\nHijriOffSet=-1\r\n"
                             "[ColorScheme]\r\nColorScheme=3\r\nColorWordHL=1\r\n");
        ConfigHome.WriteSettings(old);
        LoadSettings();
        QCOMPARE(WriteSettings(), TSettingsSaveStatus::Saved);
        QCOMPARE(ConfigHome.ReadSettings(), old);
    }

    void saveWritesOnlyWhatDiffersOrIsThere_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("method");
        QTest::addColumn<TStarts>("starts");
        QTest::addColumn<QByteArray>("after");
        // Every expected file is general followed by the calendar sections, so the other sections
        // must come out as they went in.
        QByteArray const general("[General]\nMaximise=0\nNewsOnStart=1\nHijriOffSet=0\n"
                                 "[ColorScheme]\nColorScheme=0\nColorWordHL=1\n");
        QTest::newRow("a method other than the default")
            << general << int(TCalculationMethod::UmmAlQura) << TStarts{}
            << general + "[Calendar]\nMethod=umm-al-qura\n";
        // Calculated, the default, is still written because the file already has a Method key. In
        // the "announced starts" row, with no Method key, no [Calendar] section appears at all.
        QTest::newRow("the default where the file has a method")
            << general + "[Calendar]\nMethod=civil\n"
            << int(TCalculationMethod::Calculated) << TStarts{}
            << general + "[Calendar]\nMethod=calculated\n";
        // Starts are written as year-month with a two-digit month and a year-month-day date, in
        // month order.
        QTest::newRow("announced starts")
            << general << int(TCalculationMethod::Calculated)
            << TStarts{Start(1447, 9, 2026, 2, 18), Start(1447, 10, 2026, 3, 20)}
            << general + "[MonthStarts]\n1447-09=2026-02-18\n1447-10=2026-03-20\n";
        // A start taken back goes; a line the program could not read stays
        // for the user to mend; a start changed keeps its line.
        QTest::newRow("a start removed, one changed, one unreadable kept")
            << general + "[MonthStarts]\n1447-09=2026-02-18\n1447-10=2026-03-20\n"
                         "1447-11=someday\n"
            << int(TCalculationMethod::Calculated) << TStarts{Start(1447, 10, 2026, 3, 19)}
            << general + "[MonthStarts]\n1447-10=2026-03-19\n1447-11=someday\n";
        // A month a hand-edited file names twice: taken back, no line of it
        // is left to be read in its place.
        QTest::newRow("a start removed that the file held twice")
            << general + "[MonthStarts]\n1447-09=2026-02-18\n1447-09=2026-02-19\n"
            << int(TCalculationMethod::Calculated) << TStarts{} << general + "[MonthStarts]\n";
    }
    void saveWritesOnlyWhatDiffersOrIsThere() {
        QFETCH(QByteArray, before);
        QFETCH(int, method);
        QFETCH(TStarts, starts);
        QFETCH(QByteArray, after);
        ConfigHome.WriteSettings(before);
        LoadSettings();
        // The calendar is replaced only after loading, so WriteSettings works against the lines
        // the file already has.
        Settings.Calendar = {TCalculationMethod(method), starts};
        QCOMPARE(WriteSettings(), TSettingsSaveStatus::Saved);
        QCOMPARE(ConfigHome.ReadSettings(), after);
        // And it reads back as saved.
        auto const saved = Settings;
        LoadSettings();
        QCOMPARE(Settings.Calendar, saved.Calendar);
    }

    // The preferences' defaults keep what was announced and what happened:
    // they are no preferences.
    void defaultsKeepTheAnnouncedStarts() {
        // DefaultSettings resets the calendar's choices but, as expected shows, keeps the records
        // that TakeCalendarRecords copies: the starts, SightingAsked and LastReminded.
        TSettings s{};
        s.Calendar = Chosen();
        DefaultSettings(s);
        auto expected = TCalendarSettings{};
        TakeCalendarRecords(expected, Chosen());
        QCOMPARE(s.Calendar, expected);
        QCOMPARE(s.Calendar.MonthStarts, TStarts{Start(1447, 9, 2026, 2, 18)});
    }

    // Every key of the evening notices and the day from sunset: read as
    // written, written only once chosen, and a bad value reads as the default.
    void eveningKeys_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<TCalendarSettings>("expected");
        // A [Calendar] section with no keys reads exactly as TCalendarSettings{}.
        QTest::newRow("none: the defaults") << QByteArray("[Calendar]\n") << TCalendarSettings{};
        QTest::newRow("all of them")
            << QByteArray("[Calendar]\nSightingQuestion=every-month\nHolyDayReminders=1\n"
                          "FastingDays=1\nDayFromSunset=1\nPlace=21.4225,39.8262\n"
                          "SightingAsked=1447-08\nLastReminded=2026-03-19\n")
            << Chosen(false);
        TCalendarSettings never;
        never.SightingQuestion = TSightingChoice::Never;
        // A blank before the value and a capital N still read as Never.
        QTest::newRow("never asked, other letter case")
            << QByteArray("[Calendar]\nSightingQuestion= Never\n") << never;
        // Each value that does not parse falls back to its own default; none of them is half read.
        QTest::newRow("values that do not read are the defaults")
            << QByteArray("[Calendar]\nSightingQuestion=sometimes\nHolyDayReminders=yes\n"
                          "SightingAsked=Sha'ban\nLastReminded=19/03/2026\n")
            << TCalendarSettings{};
    }
    void eveningKeys() {
        QFETCH(QByteArray, content);
        QFETCH(TCalendarSettings, expected);
        ConfigHome.WriteSettings(content);
        LoadSettings();
        QCOMPARE(Settings.Calendar, expected);
    }

    void eveningKeysRoundTrip() {
        QByteArray const general("[General]\nMaximise=0\nNewsOnStart=1\nHijriOffSet=0\n"
                                 "[ColorScheme]\nColorScheme=0\nColorWordHL=1\n");
        ConfigHome.WriteSettings(general);
        LoadSettings();
        Settings.Calendar = Chosen();
        QCOMPARE(WriteSettings(), TSettingsSaveStatus::Saved);
        // Keys are expected in this order: [Calendar] keys first, then [MonthStarts].
        QCOMPARE(ConfigHome.ReadSettings(),
                 general + "[Calendar]\nSightingQuestion=every-month\nHolyDayReminders=1\n"
                           "FastingDays=1\nDayFromSunset=1\nPlace=21.4225,39.8262\n"
                           "SightingAsked=1447-08\nLastReminded=2026-03-19\n"
                           "[MonthStarts]\n1447-09=2026-02-18\n");
        LoadSettings();
        QCOMPARE(Settings.Calendar, Chosen());
        // Back to the defaults: the keys now in the file say so.
        Settings.Calendar = TCalendarSettings{};
        QCOMPARE(WriteSettings(), TSettingsSaveStatus::Saved);
        LoadSettings();
        QCOMPARE(Settings.Calendar, TCalendarSettings{});
    }

    // The calendar's own save writes its sections alone: no start-up entry
    // appears for a user who never saved the preferences.
    void calendarSaveLeavesTheRestAlone() {
        // Removing both files gives the state of a user who has never saved anything.
        QFile::remove(ConfigHome.SettingsPath());
        QFile::remove(ConfigHome.EntryPath());
        LoadSettings();
        Settings.Calendar.LastReminded = TDatePack{19, 3, 2026};
        // Only LastReminded differs from its default, so it is the single key written, under
        // [Calendar].
        QCOMPARE(WriteCalendarSettingsFile(), TSettingsSaveStatus::Saved);
        QCOMPARE(ConfigHome.ReadSettings(), QByteArray("[Calendar]\nLastReminded=2026-03-19\n"));
        // The entry file must not be created by a calendar-only save.
        QVERIFY(!QFile::exists(ConfigHome.EntryPath()));
    }

    // A preferences dialog's copy keeps its choices and takes the records in
    // force.
    void recordsComeFromTheRecordInForce() {
        auto working = TCalendarSettings{};
        working.Method = TCalculationMethod::UmmAlQura;
        // Method and SightingQuestion stay as working had them (HolyMonths, not Chosen's
        // EveryMonth); the starts, SightingAsked and LastReminded come from Chosen.
        TakeCalendarRecords(working, Chosen());
        QCOMPARE(working.Method, TCalculationMethod::UmmAlQura);
        QCOMPARE(working.SightingQuestion, TSightingChoice::HolyMonths);
        QCOMPARE(working.MonthStarts, Chosen().MonthStarts);
        QCOMPARE(working.SightingAsked, Chosen().SightingAsked);
        QCOMPARE(working.LastReminded, Chosen().LastReminded);
    }
};

// The tests run with no application object made.
QTEST_APPLESS_MAIN(TestCalendarSettings)
#include "test_CalendarSettings.moc"
