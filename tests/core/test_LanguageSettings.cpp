// The language's keys of the settings file, through the program's own load
// and save, and how the language, its digits and its week are chosen.
#include "ConfigFolder.h"
#include "core/DateTexts.h"
#include "core/Language.h"
#include "core/SettingsFile.h"

#include <QScopeGuard>
#include <QTest>

// Tests the [Language] keys through LoadSettings and WriteSettings, language choice against the
// system's list, and the default digits and first day of the week for each locale.
class TestLanguageSettings : public QObject {
    Q_OBJECT
    TConfigFolder ConfigHome;

private slots:
    // Makes the settings file that LoadSettings and WriteSettings use live in the test's own
    // folder.
    void initTestCase() { ConfigHome.Use(); }

    void load_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("firstDay");
        // With no [Language] section, all three fields load as defaults: an empty language,
        // AsLanguage digits, and 0 for the first day.
        QTest::newRow("a file from before the keys") << QByteArray("[General]\nHijriOffSet=1\n")
                                                     << QString() << int(TDigits::AsLanguage) << 0;
        // Days are numbered from Sunday as 1, so saturday is 7 and monday (next row) is 2.
        QTest::newRow("every key") << QByteArray("[Language]\nLanguage=ar\nDigits=arabic-indic\n"
                                                 "FirstDayOfWeek=saturday\n")
                                   << QStringLiteral("ar") << int(TDigits::ArabicIndic) << 7;
        QTest::newRow("other letter case and blanks")
            << QByteArray("[language]\n digits = Extended \nfirstdayofweek=Monday\n") << QString()
            << int(TDigits::Extended) << 2;
        // Values that are not recognised fall back to the defaults; the path-like language name is
        // not kept.
        QTest::newRow("unknown values read as the defaults")
            << QByteArray("[Language]\nLanguage=../../etc\nDigits=roman\nFirstDayOfWeek=friday\n")
            << QString() << int(TDigits::AsLanguage) << 0;
    }
    void load() {
        QFETCH(QByteArray, content);
        QFETCH(QString, language);
        QFETCH(int, digits);
        QFETCH(int, firstDay);
        ConfigHome.WriteSettings(content);
        // Fields preset to non-defaults, so each row proves LoadSettings overwrote every one of
        // them, defaults included.
        Settings.Language = {QStringLiteral("fr"), TDigits::Western, 1};
        LoadSettings();
        QCOMPARE(Settings.Language.Language, language);
        QCOMPARE(int(Settings.Language.Digits), digits);
        QCOMPARE(Settings.Language.FirstDayOfWeek, firstDay);
    }

    // A file from before the keys saves back byte for byte; a choice adds
    // its section, and going back to the default keeps the key there.
    void save() {
        // A file with CR LF line ends and no [Language] section.
        QByteArray const old("[General]\r\nMaximise=0\r\nNewsOnStart=1\r\nHijriOffSet=-1\r\n"
                             "[ColorScheme]\r\nColorScheme=3\r\nColorWordHL=1\r\n");
        ConfigHome.WriteSettings(old);
        LoadSettings();
        // Settings that were loaded and left unchanged save back identical, with no section added.
        QCOMPARE(WriteSettings(), TSettingsSaveStatus::Saved);
        QCOMPARE(ConfigHome.ReadSettings(), old);

        // The new section copies the file's CR LF line ends, and day 2 is written as "monday".
        Settings.Language = {QStringLiteral("ar"), TDigits::Western, 2};
        QCOMPARE(WriteSettings(), TSettingsSaveStatus::Saved);
        QCOMPARE(ConfigHome.ReadSettings(),
                 old + "[Language]\r\nLanguage=ar\r\nDigits=western\r\nFirstDayOfWeek=monday\r\n");
        // Defaults keep the three keys with empty values instead of removing them.
        Settings.Language = {};
        QCOMPARE(WriteSettings(), TSettingsSaveStatus::Saved);
        QCOMPARE(ConfigHome.ReadSettings(),
                 old + "[Language]\r\nLanguage=\r\nDigits=\r\nFirstDayOfWeek=\r\n");
        // Those empty values load back as the default settings.
        LoadSettings();
        QCOMPARE(Settings.Language, TLanguageSettings{});
    }

    void resolve_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("language");
        QStringList const arabic{QStringLiteral("ar-SA"), QStringLiteral("ar")};
        QTest::newRow("the system's") << QString() << arabic << "ar";
        QTest::newRow("the choice over the system's") << "en" << arabic << "en";
        // A choice the program has no translation for is passed over and the system list is used.
        QTest::newRow("a choice we do not have: the system's") << "de" << arabic << "ar";
        // The list is walked in order, and a match on the language ignores the region, so "ar-EG"
        // gives "ar".
        QTest::newRow("the first of the user's languages we have")
            << QString() << QStringList{"de-DE", "ar-EG", "en"} << "ar";
        QTest::newRow("English before Arabic") << QString() << QStringList{"en-GB", "ar"} << "en";
        // English is the last resort, also for the C locale.
        QTest::newRow("none we have: English") << QString() << QStringList{"de", "ja"} << "en";
        QTest::newRow("C locale") << QString() << QStringList{"C"} << "en";
    }
    void resolve() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, system);
        QFETCH(QString, language);
        // Only the chosen language matters here; digits and day stay at their defaults.
        QCOMPARE(ResolveLanguage({chosen, TDigits::AsLanguage, 0}, system), language);
    }

    void customs_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("firstDay");
        // Each row gives a locale's default digits and first day, numbered from Sunday as 1.
        QTest::newRow("Saudi Arabia") << "ar_SA" << int(TDigits::ArabicIndic) << 1;
        QTest::newRow("Egypt") << "ar_EG" << int(TDigits::ArabicIndic) << 7;
        QTest::newRow("Morocco") << "ar_MA" << int(TDigits::Western) << 2;
        QTest::newRow("the Emirates") << "ar_AE" << int(TDigits::Western) << 7;
        QTest::newRow("Iran") << "fa_IR" << int(TDigits::Extended) << 7;
        QTest::newRow("Pakistan") << "ur_PK" << int(TDigits::Extended) << 1;
        QTest::newRow("Turkey") << "tr_TR" << int(TDigits::Western) << 2;
        QTest::newRow("English: Sunday, as always") << "en_GB" << int(TDigits::Western) << 1;
    }
    void customs() {
        QFETCH(QString, locale);
        QFETCH(int, digits);
        QFETCH(int, firstDay);
        QCOMPARE(int(DefaultDigits(QLocale(locale))), digits);
        QCOMPARE(DefaultFirstDayOfWeek(QLocale(locale)), firstDay);
    }

    // A country named with the language counts first; then the system's own
    // when it speaks the language chosen; else the language's most likely
    // country, not CLDR's "world" variant.
    void languageLocale() {
        // A bare "ar" takes its country from the system locale when the system speaks Arabic.
        QCOMPARE(LanguageLocale("ar", QLocale("ar_MA")).territory(), QLocale::Morocco);
        auto const arabic = LanguageLocale("ar", QLocale("fr_FR"));
        QCOMPARE(arabic.language(), QLocale::Arabic);
        QCOMPARE(arabic.territory(), QLocale::Egypt);
        // A country the settings name wins over the system's.
        QCOMPARE(LanguageLocale("ar_MA", QLocale("ar_EG")).territory(), QLocale::Morocco);
        // The hyphenated form is accepted as well as the underscore form.
        QCOMPARE(LanguageLocale("ar-SA", QLocale("fr_FR")).territory(), QLocale::SaudiArabia);
        // And so the settings file's "ar_MA" writes Western digits and starts
        // the week on Monday on an English system.
        ApplyLanguage({QStringLiteral("ar_MA"), TDigits::AsLanguage, 0}, {}, QLocale("en_US"));
        // Switches back to English when the test ends, including an early return from a failed
        // QCOMPARE, so later tests do not run with Moroccan Arabic text style.
        auto const english = qScopeGuard([] { ApplyLanguage({QStringLiteral("en"), {}, 0}); });
        // A zero digit of '0' means Western digits were chosen.
        QCOMPARE(TextStyle().Zero, QLatin1Char('0'));
        QCOMPARE(TextStyle().FirstDayOfWeek, 2);
    }
};

// Builds main with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestLanguageSettings)
#include "test_LanguageSettings.moc"
