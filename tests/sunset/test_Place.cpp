/*
 * Tests place lookup from tzdata tables and from decimal text. PlaceOfTimeZone is checked against
 * tables and links that initTestCase writes once into a temporary folder, reached both by a path
 * argument and through TZDIR. Where a zone is in both tables, zone1970.tab's coordinates are the
 * ones expected. SystemPlace is checked against the installed tzdata under the forms TZ takes.
 * ParsePlace must accept "LAT,LON" in decimal degrees and refuse everything else with an exact
 * message, leaving its output untouched. cleanup puts TZ back and clears TZDIR after every test
 * function, so no environment carries over.
 */
#include "sunset/Place.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// Lets std::optional<TPlace> serve as a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(std::optional<TPlace>)

namespace {

// One arc second, the finest step the tables give, is about 2.8e-4 degrees, so this allows only
// floating-point rounding.
constexpr double Tolerance = 1e-9; // degrees

// A failing check returns from this helper, not from the calling slot, so callers that go on must
// ask QTest::currentTestFailed.
void ComparePlaces(const std::optional<TPlace>& Actual, const std::optional<TPlace>& Expected) {
    QCOMPARE(Actual.has_value(), Expected.has_value());
    // An empty expected place has already matched an empty actual one above; there are no
    // coordinates to compare.
    if (!Expected)
        return;
    QVERIFY2(std::abs(Actual->Latitude - Expected->Latitude) < Tolerance,
             qPrintable(QString::number(Actual->Latitude, 'f', 9)));
    QVERIFY2(std::abs(Actual->Longitude - Expected->Longitude) < Tolerance,
             qPrintable(QString::number(Actual->Longitude, 'f', 9)));
}

// Wraps the pair in an optional so rows can stream straight into the optional column.
std::optional<TPlace> Degrees(double Latitude, double Longitude) {
    return TPlace{Latitude, Longitude};
}

// Degrees, minutes and seconds with the sign of the whole.
double Dms(int Degrees, int Minutes, int Seconds = 0) {
    // The sign comes from Degrees alone, so a place west or south of zero degrees, such as 0°7'31"
    // W, is negated by the caller. Example: Dms(51, 30, 30) = 51 + 0.5 + 0.008333 = 51.508333.
    auto const magnitude = std::abs(Degrees) + Minutes / 60.0 + Seconds / 3600.0;
    return Degrees < 0 ? -magnitude : magnitude;
}

// A failed open or a short write fails the current test, here initTestCase, which then stops the
// run.
void WriteFile(const QString& Path, const QByteArray& Bytes) {
    QFile file(Path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(Bytes), Bytes.size());
}

} // namespace

class TestPlace : public QObject {
    Q_OBJECT

    QTemporaryDir Folder;
    // Null when TZ was unset at start, so cleanup can unset it rather than set it empty.
    QByteArray SavedTz;

private slots:
    void initTestCase() {
        QVERIFY(Folder.isValid());
        // The forms tzdata writes, and lines that must give nothing rather
        // than a wrong place.
        WriteFile(Folder.filePath("zone1970.tab"),
                  "# tzdb timezone descriptions\n"
                  "#@SJ\tArctic/\n"
                  "SA,AQ,KW,YE\t+2438+04643\tAsia/Riyadh\tSyowa\n"
                  "GB,GG,IM,JE\t+513030-0000731\tEurope/London\n"
                  "ID\t-0610+10648\tAsia/Jakarta\tJava, Sumatra\n"
                  "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                  "AQ\t-9000+18000\tTest/SouthPole\n"
                  "XX\t+2438\tTest/NoLongitude\n"
                  "XX\t+2460+04643\tTest/SixtyMinutes\n"
                  "XX\t+9100+00000\tTest/BeyondPole\n"
                  "XX\t+24 8+04643\tTest/Blank\n"
                  "XX\t+2438+04643\n"
                  "XX\t+0100+00100\tTest/Windows\r\n"
                  "XX\t+0000+00000\tTest/Comment\tAsia/Tokyo\n");
        // Reykjavik is only here. This table's Riyadh line at +0000+00000 must lose to
        // zone1970.tab's, as the first row expects 24°38'.
        WriteFile(Folder.filePath("zone.tab"), "IS\t+6409-02151\tAtlantic/Reykjavik\n"
                                               "SA\t+0000+00000\tAsia/Riyadh\n");
        // Old names, linked as tzdata installs them: to a listed zone, to
        // one no table lists, and out of the folder.
        QVERIFY(QDir(Folder.path()).mkpath("America") && QDir(Folder.path()).mkpath("US"));
        // "TZif" only gives the files some content; these two files are the targets of the links
        // below.
        WriteFile(Folder.filePath("America/New_York"), "TZif");
        WriteFile(Folder.filePath("Etc-UTC"), "TZif");
        // US/Eastern's relative link resolves to a listed zone. Zulu reaches a file no table
        // lists. Inside points at a table rather than a zone. Outside points at the root, so paths
        // under it leave the folder.
        QVERIFY(QFile::link("../America/New_York", Folder.filePath("US/Eastern")));
        QVERIFY(QFile::link("Etc-UTC", Folder.filePath("Zulu")));
        QVERIFY(QFile::link(Folder.filePath("zone.tab"), Folder.filePath("Inside")));
        QVERIFY(QFile::link(QDir::rootPath(), Folder.filePath("Outside")));
        // Taken here, before any row sets TZ, so cleanup restores the value the run started with.
        SavedTz = qgetenv("TZ");
    }
    void cleanup() {
        if (SavedTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", SavedTz);
        // placeOfTimeZone sets TZDIR; clearing it keeps systemPlace on the installed tzdata rather
        // than this folder.
        qunsetenv("TZDIR");
    }

    void placeOfTimeZone_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<std::optional<TPlace>>("expected");
        // +DDMM+DDDMM: 24°38' N, 46°43' E, that is 24.6333 and 46.7167.
        QTest::newRow("+DDMM+DDDMM")
            << QByteArray("Asia/Riyadh") << Degrees(Dms(24, 38), Dms(46, 43));
        // -0000731 is 0°7'31" west, -0.125278.
        QTest::newRow("seconds, west")
            << QByteArray("Europe/London") << Degrees(Dms(51, 30, 30), -Dms(0, 7, 31));
        QTest::newRow("south") << QByteArray("Asia/Jakarta") << Degrees(-Dms(6, 10), Dms(106, 48));
        QTest::newRow("seconds on both")
            << QByteArray("America/New_York") << Degrees(Dms(40, 42, 51), -Dms(74, 0, 23));
        // The ends of both ranges count as inside.
        QTest::newRow("the corners of the ranges")
            << QByteArray("Test/SouthPole") << Degrees(-90, 180);
        QTest::newRow("line ends in CR LF")
            << QByteArray("Test/Windows") << Degrees(Dms(1, 0), Dms(1, 0));
        QTest::newRow("only in zone.tab")
            << QByteArray("Atlantic/Reykjavik") << Degrees(Dms(64, 9), -Dms(21, 51));
        QTest::newRow("an old name linked to a listed zone")
            << QByteArray("US/Eastern") << Degrees(Dms(40, 42, 51), -Dms(74, 0, 23));
        // Each gives nothing: no longitude; sixty minutes; 91 degrees; a blank among the digits; a
        // line with no zone name; a name found only in the comment column; an unlisted zone; a
        // folder; an empty name; links that end outside any table entry; and paths that climb out
        // of the folder.
        for (auto const zone : {"Test/NoLongitude", "Test/SixtyMinutes", "Test/BeyondPole",
                                "Test/Blank", "Asia/Tokyo", "Etc/UTC", "Asia", "", "Zulu", "Inside",
                                "Outside/etc/localtime", "../etc/localtime"})
            QTest::newRow(zone) << QByteArray(zone) << std::optional<TPlace>();
    }
    void placeOfTimeZone() {
        QFETCH(QByteArray, zone);
        QFETCH(std::optional<TPlace>, expected);
        // First with the folder passed in, then through TZDIR with no folder argument. The second
        // check is skipped after a failure, since ComparePlaces does not end the slot.
        ComparePlaces(PlaceOfTimeZone(zone, Folder.path()), expected);
        if (QTest::currentTestFailed())
            return;
        qputenv("TZDIR", Folder.path().toUtf8());
        ComparePlaces(PlaceOfTimeZone(zone), expected);
    }

    void missingTables() {
        // A folder with neither table gives no place.
        QTemporaryDir empty;
        ComparePlaces(PlaceOfTimeZone("Asia/Riyadh", empty.path()), std::nullopt);
    }

    // The installed tzdata, through every way TZ names a zone.
    void systemPlace_data() {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<std::optional<TPlace>>("expected");
        // These rows depend on the tzdata installed where the tests run: a plain name, a leading
        // colon, an absolute file path, and an old link name.
        QTest::newRow("name") << QByteArray("Asia/Riyadh") << Degrees(Dms(24, 38), Dms(46, 43));
        QTest::newRow("colon") << QByteArray(":Europe/Istanbul")
                               << Degrees(Dms(41, 1), Dms(28, 58));
        QTest::newRow("file") << QByteArray("/usr/share/zoneinfo/Asia/Jakarta")
                              << Degrees(-Dms(6, 10), Dms(106, 48));
        QTest::newRow("an old name")
            << QByteArray("Asia/Calcutta") << Degrees(Dms(22, 32), Dms(88, 22));
        // The expected place is Reykjavik's own table entry, not that of any zone it may link to.
        QTest::newRow("folded into another zone")
            << QByteArray("Atlantic/Reykjavik") << Degrees(Dms(64, 9), -Dms(21, 51));
        QTest::newRow("UTC") << QByteArray("Etc/UTC") << std::optional<TPlace>();
        // A POSIX rule names no file or zone, so there is no place to look up.
        QTest::newRow("POSIX rule")
            << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << std::optional<TPlace>();
    }
    void systemPlace() {
        QFETCH(QByteArray, tz);
        QFETCH(std::optional<TPlace>, expected);
        qputenv("TZ", tz);
        ComparePlaces(SystemPlace(), expected);
    }

    void parsePlace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("plain") << "21.4225,39.8262" << 21.4225 << 39.8262;
        QTest::newRow("blanks and signs") << "  -6.2 , +106.8167 " << -6.2 << 106.8167;
        QTest::newRow("whole degrees, the corners") << "90,-180" << 90.0 << -180.0;
        // Digits may be missing on either side of the point. -0. compares equal to 0.0.
        QTest::newRow("leading and trailing point") << ".5,-0." << 0.5 << 0.0;
    }
    void parsePlace() {
        QFETCH(QString, text);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        TPlace place;
        QString error;
        QVERIFY2(ParsePlace(text, place, error), qPrintable(error));
        QCOMPARE(place, (TPlace{latitude, longitude}));
    }

    void parsePlaceRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // Shape refusals share this wording. Range refusals use their own message, naming the
        // value as written.
        auto const form =
            QStringLiteral("expected LAT,LON in decimal degrees, such as 21.4225,39.8262");
        QTest::newRow("nothing") << "  "
                                 << "no place given: " + form;
        QTest::newRow("one number") << "21.4"
                                    << "'21.4' is not a place: " + form;
        QTest::newRow("three numbers") << "1,2,3"
                                       << "'1,2,3' is not a place: " + form;
        QTest::newRow("blank for comma") << "21.4 39.8"
                                         << "'21.4 39.8' is not a place: " + form;
        QTest::newRow("decimal commas") << "21,4,39,8"
                                        << "'21,4,39,8' is not a place: " + form;
        QTest::newRow("words") << "Mecca"
                               << "'Mecca' is not a place: " + form;
        QTest::newRow("nan") << "nan,0"
                             << "'nan,0' is not a place: " + form;
        QTest::newRow("infinity") << "inf,0"
                                  << "'inf,0' is not a place: " + form;
        QTest::newRow("exponent") << "1e1,0"
                                  << "'1e1,0' is not a place: " + form;
        QTest::newRow("hexadecimal") << "0x10,0"
                                     << "'0x10,0' is not a place: " + form;
        QTest::newRow("degree sign") << "21°,39°"
                                     << "'21°,39°' is not a place: " + form;
        QTest::newRow("latitude over") << "90.0001,0"
                                       << "latitude 90.0001 is outside -90..90";
        QTest::newRow("latitude under") << "-91,0"
                                        << "latitude -91 is outside -90..90";
        QTest::newRow("longitude over") << "0,180.5"
                                        << "longitude 180.5 is outside -180..180";
        QTest::newRow("longitude under") << "0,-181"
                                         << "longitude -181 is outside -180..180";
        // A 401-digit number is beyond any double. The message quotes the digits as typed, not a
        // converted number.
        QTest::newRow("huge") << "1" + QString(400, '0') + ",0"
                              << "latitude 1" + QString(400, '0') + " is outside -90..90";
    }
    void parsePlaceRefused() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        // Preset so the last compare proves that a refused text leaves the place unchanged.
        auto place = TPlace{1, 2};
        QString said;
        QVERIFY(!ParsePlace(text, place, said));
        QCOMPARE(said, error);
        QCOMPARE(place, (TPlace{1, 2}));
    }
};

// Runs the slots with no application object.
QTEST_APPLESS_MAIN(TestPlace)
#include "test_Place.moc"
