/*
 * Exercises the moonleaf-date tool in two ways: in process, through RunMoonleafDate writing to
 * string streams, and as a child program started by QProcess with a controlled environment (config
 * home, fixed today, locale, time zone, library path). Helpers turn ISO text into TDatePack and
 * back, shift dates through day numbers, rebuild the tray tip text, and read .ics files back with
 * an iCalendar parser of their own. The test slots compare conversions, format fields, JSON,
 * listings, month pages and calendar files with one another and with the engine. They also check
 * that bad input, odd settings files and odd output targets each end in one stderr line and exit
 * code 2. A shared TConfigFolder serves runs that name no settings folder, and tests that need
 * settings make a folder of their own per row.
 */
#include "ConfigFolder.h"
#include "FileKinds.h"
#include "cli/MoonleafDate.h"
#include "core/Clock.h"
#include "engine/Engine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <pwd.h>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Upper bound for an ordinary child run; when it passes, RunProgram kills the child and returns a
// TRun whose ExitCode is still -1.
constexpr int ProcessTimeoutMs = 30000;
// A run that reads a settings file of any kind ends long before this; one
// that waits on a FIFO never would.
constexpr int HangTimeoutMs = 5000;
// The iCalendar limit on a physical line, counted in UTF-8 octets without the CR LF.
constexpr int MaxIcsLineOctets = 75;

// An ExitCode left at -1 means the child timed out or did not exit normally, so any check against
// ExitSuccess or ExitBadInput fails.
struct TRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Each argument goes through toStdString, that is, as UTF-8 bytes, which is the form
// RunMoonleafDate takes.
std::vector<std::string> ToArguments(const QStringList& Arguments) {
    std::vector<std::string> arguments;
    for (auto const& argument : Arguments)
        arguments.push_back(argument.toStdString());
    return arguments;
}

// Runs the tool's entry point inside the test process, so a clock installed with SetClockSource
// reaches it, which a separate child process could not see.
TRun RunInProcess(const QStringList& Arguments) {
    std::ostringstream out;
    std::ostringstream err;
    TRun run;
    // The exit code is returned rather than passed to exit, so a bad-input run still comes back
    // here with its streams filled.
    run.ExitCode = RunMoonleafDate(ToArguments(Arguments), out, err);
    run.Out = QString::fromStdString(out.str());
    run.Err = QString::fromStdString(err.str());
    return run;
}

// The arguments are in Year, Month, Day order while the aggregate is Day, Month, Year: Date(2024,
// 3, 10) gives {10, 3, 2024}.
TDatePack Date(int Year, int Month, int Day) {
    return TDatePack{Day, Month, Year};
}

// Gives yyyy-MM-dd text, as the tool takes on its command line and in MOONLEAF_TODAY: {11, 3,
// 2024} becomes "2024-03-11".
QString Iso(const TDatePack& D) {
    return QDate(D.Year, D.Month, D.Day).toString(Qt::ISODate);
}

// The inverse of Iso, used on the "first" and "last" fields of the --events JSON.
TDatePack FromIso(const QString& Text) {
    auto const date = QDate::fromString(Text, Qt::ISODate);
    return Date(date.year(), date.month(), date.day());
}

// Counts through DayNumber and back through DateFromDayNumber, so month and year ends are carried
// by those engine functions, for example from 31 December to 1 January of the next year.
TDatePack AddDays(const TDatePack& D, int Days) {
    return DateFromDayNumber(DayNumber(D.Year, D.Month, D.Day) + Days);
}

// What the tray tip shows, with the line ends a terminal uses.
QString TipText(const TDatePack& Today, int Correction) {
    // TodayText fills day as an out parameter, which the tip text does not need.
    THijriDay day;
    return QString::fromStdString(
               TodayText(THijriCalendar(CalculatedMonths(), Correction), Today, day))
        .replace("\r\n", "\n");
}

using TIcsEvent = QMap<QString, QString>; // property name with parameters -> unescaped value

// A small iCalendar reader of its own: checks the line ends and lengths,
// unfolds, unescapes, and collects the properties of every VEVENT. Returns
// what is wrong, or the empty text.
QString ReadIcs(const QString& Path, QList<TIcsEvent>& Events) {
    // The parser is independent of the tool's writer, so a fault shared by both cannot hide
    // itself.
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return "cannot open " + Path;
    auto const raw = QString::fromUtf8(file.readAll());
    // Every line, the last one included, must end in CR LF; a file without the final CR LF is
    // refused before anything else.
    if (!raw.endsWith("\r\n"))
        return "no CR LF at the end";
    // Splitting "A\r\nB\r\n" gives "A", "B" and an empty piece after the last CR LF, which the
    // next line drops.
    auto physical = raw.split("\r\n");
    physical.removeLast();
    QStringList lines;
    for (auto const& line : physical) {
        // The length is checked on each physical line, before unfolding, so a long property folded
        // into pieces of at most 75 octets passes.
        if (line.toUtf8().size() > MaxIcsLineOctets)
            return "line longer than 75 octets: " + line;
        // Any CR or LF left after splitting on CR LF is a bare line break, which iCalendar does
        // not allow inside a line.
        if (line.contains('\n') || line.contains('\r'))
            return "bare line break in: " + line;
        // A line that starts with a space continues the previous logical line without that space;
        // on the very first line it starts a line of its own.
        if (line.startsWith(' ') && !lines.isEmpty())
            lines.last() += line.mid(1);
        else
            lines << line;
    }
    // Only the outermost BEGIN and END are checked here; what lies between is read line by line
    // below.
    if (lines.isEmpty() || lines.first() != "BEGIN:VCALENDAR" || lines.last() != "END:VCALENDAR")
        return "not one VCALENDAR";
    bool inEvent = false;
    for (auto const& line : lines) {
        // A new map is appended at BEGIN, so the properties that follow are written into
        // Events.last().
        if (line == "BEGIN:VEVENT") {
            if (inEvent)
                return "nested VEVENT";
            inEvent = true;
            Events.append(TIcsEvent());
        } else if (line == "END:VEVENT") {
            inEvent = false;
        } else if (inEvent) {
            // The key is everything before the first colon, parameters included:
            // "DTSTART;VALUE=DATE:20240707" gives the key "DTSTART;VALUE=DATE" and the value
            // "20240707".
            auto const colon = line.indexOf(':');
            QString value;
            for (qsizetype i = colon + 1; i < line.size(); ++i) {
                // After a backslash, an "n" becomes a line break and any other character is taken
                // as it is, so an escaped comma, semicolon or backslash survives as plain text.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                    value += line[i] == 'n' ? QChar('\n') : line[i];
                } else if (line[i] == ',' || line[i] == ';') {
                    return "unescaped separator in: " + line; // no value here is a list
                } else {
                    value += line[i];
                }
            }
            // A property repeated within one event keeps its last value.
            Events.last()[line.left(colon)] = value;
        }
    }
    // An event still open at the end is an error; the empty text means the file passed every
    // check.
    return inEvent ? "VEVENT not closed" : QString();
}

// Sets an environment variable for a scope: the programs the test starts
// read it.
class TEnvironment {
public:
    // qgetenv returns a null array for an unset variable, which lets the destructor tell "unset"
    // apart from "set to empty".
    TEnvironment(const char* Name, const QString& Value) : FName(Name), FOld(qgetenv(Name)) {
        // An empty Value unsets the variable instead of setting it empty, so TNow with an empty
        // text leaves the fixed clock out.
        if (Value.isEmpty())
            qunsetenv(Name);
        else
            qputenv(Name, Value.toUtf8());
    }
    // Puts back exactly the state found at construction, whether that was a value or no variable
    // at all.
    ~TEnvironment() {
        if (FOld.isNull())
            qunsetenv(FName);
        else
            qputenv(FName, FOld);
    }
    // Copying is deleted because two copies would each restore the variable, the second one
    // undoing the first.
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass a literal or
    // a named constant.
    const char* FName;
    QByteArray FOld;
};

// Scopes TZ for the children that RunProgram starts, since it begins from the system environment
// of the moment.
struct TZone : TEnvironment {
    explicit TZone(const QString& Zone) : TEnvironment("TZ", Zone) {}
};
// Scopes the tests' clock variable; an empty text leaves it unset, so the child reads the real
// clock or --at.
struct TNow : TEnvironment {
    explicit TNow(const QString& Now) : TEnvironment(NowVariable, Now) {}
};

} // namespace

// Runs every scenario through RunInProcess when only output matters, and through RunProgram when
// the environment, the files or the exit of a real process matter.
class TestMoonleafDate : public QObject {
    Q_OBJECT

    TConfigFolder config; // no user settings leak in

    // Unprivileged: as the superuser, the program runs as the user nobody, so
    // that folder permissions bind it.
    TRun RunProgram(const QStringList& Arguments, const QString& Today = {},
                    const QString& ConfigHome = {}, const QString& OutputFile = {},
                    int TimeoutMs = ProcessTimeoutMs, bool Unprivileged = false,
                    const QList<std::pair<QString, QString>>& Environment = {}) {
        // The QProcess lives on the stack, and the kill and wait below make sure no child outlives
        // this call.
        QProcess process;
        auto const* nobody = ::getpwnam("nobody");
        // Privileges are dropped only when the test runs as the superuser and the user nobody
        // exists; otherwise the child runs as the current user, for whom permissions already
        // apply.
        if (Unprivileged && ::geteuid() == 0 && nobody) {
            auto const uid = nobody->pw_uid;
            auto const gid = nobody->pw_gid;
            // The modifier runs in the child before exec. Groups are cleared and the group id is
            // set before the user id, because after setuid the right to change groups is gone. Any
            // failure exits 127 rather than letting the child run as the superuser.
            process.setChildProcessModifier([uid, gid] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                    ::_exit(127);
            });
        }
        auto environment = QProcessEnvironment::systemEnvironment();
        // An empty ConfigHome falls back to the shared folder, so no row reads the user's real
        // settings.
        environment.insert("XDG_CONFIG_HOME", ConfigHome.isEmpty() ? config.Path() : ConfigHome);
        // A fixed today inherited from the shell is removed, so only the Today argument can set
        // one.
        environment.remove(TodayVariable);
        // Pairs with an empty value are still inserted as empty variables. An empty LC_ALL or
        // LC_MESSAGES is ignored by the C library's locale rules, which leaves LANGUAGE and LANG
        // to decide.
        for (auto const& [name, value] : Environment)
            environment.insert(name, value);
        // Today is inserted after the extra pairs, so it wins over an entry of the same name among
        // them.
        if (!Today.isEmpty())
            environment.insert(TodayVariable, Today);
        process.setProcessEnvironment(environment);
        // With stdout sent to a file, readAllStandardOutput below returns nothing; the tests that
        // do this look only at the exit code and stderr.
        if (!OutputFile.isEmpty())
            process.setStandardOutputFile(OutputFile);
        process.start(MOONLEAF_DATE_PROGRAM, Arguments);
        TRun run;
        // A timeout or a crash kills the child and waits for it, then returns a TRun still at -1
        // with empty texts.
        if (!process.waitForFinished(TimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.ExitCode = process.exitCode();
        run.Out = QString::fromUtf8(process.readAllStandardOutput());
        run.Err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // Always passes --offset, so the listing does not depend on a stored correction; the events
    // tests compare it with engine results for the same correction.
    QJsonObject EventsJson(int Year, int Correction) {
        auto const run = RunInProcess(
            {"--events", QString::number(Year), "--json", "--offset", QString::number(Correction)});
        // A failed run gives an empty object, which no caller's check accepts.
        return run.ExitCode == ExitSuccess ? QJsonDocument::fromJson(run.Out.toUtf8()).object()
                                           : QJsonObject();
    }

private slots:
    // Unsets the fixed today inherited from the shell, so in-process runs without a date follow
    // the clock source.
    void initTestCase() {
        config.Use();
        qunsetenv(TodayVariable);
    }
    // QTest calls this after every test function and every data row, so a clock set by json() or
    // todayIsTheTrayTip() does not carry over.
    void cleanup() { SetClockSource({}); }

    // The user's language (LANGUAGE, LANG) or the settings file's, with each
    // choice of digits: Arabic, Turkish and Indonesian in their own words;
    // English, and a language we do not have, byte for byte as before.
    void languages_data() {
        // An empty LANGUAGE leaves the choice to LANG.
        QTest::addColumn<QString>("language"); // LANGUAGE
        QTest::addColumn<QString>("lang");     // LANG
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        // The English text is also the fallback for any language without a translation.
        QString const english("1st Ramadhan, 1445 A.H. = 11th March, 2024 C.E.\n"
                              "Beginning of Ramadhan - First day of Fasting.\n");
        QString const arabic("١ رمضان ١٤٤٥ هـ الموافق ١١ مارس ٢٠٢٤ م\n"
                             "بداية شهر رمضان - أول أيام الصيام.\n");
        QTest::newRow("English") << "en"
                                 << "en_US.UTF-8" << QByteArray() << english;
        // German has no translation here, so the English text comes out byte for byte.
        QTest::newRow("German, a language we do not have")
            << "de"
            << "de_DE.UTF-8" << QByteArray() << english;
        QTest::newRow("Turkish") << "tr"
                                 << "tr_TR.UTF-8" << QByteArray()
                                 << QStringLiteral("1 Ramazan 1445 H. = 11 Mart 2024 M.\n"
                                                   "Ramazan'ın başlangıcı - Orucun ilk günü.\n");
        QTest::newRow("Indonesian") << "id"
                                    << "id_ID.UTF-8" << QByteArray()
                                    << QStringLiteral("1 Ramadan 1445 H / 11 Maret 2024 M\n"
                                                      "Awal Ramadan - Hari pertama puasa.\n");
        // As gettext: under the C locale LANGUAGE is not read.
        QTest::newRow("Arabic named in LANGUAGE under the C locale")
            << "ar"
            << "C" << QByteArray() << english;
        // LANGUAGE is empty, so the Arabic locale in LANG alone chooses Arabic with Arabic-Indic
        // digits.
        QTest::newRow("Arabic of Saudi Arabia") << ""
                                                << "ar_SA.UTF-8" << QByteArray() << arabic;
        // Same language, but the Moroccan locale gives Western digits.
        QTest::newRow("Arabic of Morocco: Western digits")
            << "ar"
            << "ar_MA.UTF-8" << QByteArray()
            << "1 رمضان 1445 هـ الموافق 11 مارس 2024 م\nبداية شهر رمضان - أول أيام الصيام.\n";
        // The settings file overrides both LANGUAGE and LANG, and it also chooses the extended
        // digit forms.
        QTest::newRow("Arabic chosen in the settings, extended digits")
            << "en"
            << "en_GB.UTF-8" << QByteArray("[Language]\nLanguage=ar\nDigits=extended\n")
            << "۱ رمضان ۱۴۴۵ هـ الموافق ۱۱ مارس ۲۰۲۴ م\nبداية شهر رمضان - أول أيام الصيام.\n";
        // A Digits setting without a Language keeps English words and changes only the digits,
        // ordinal suffixes included.
        QTest::newRow("English with Arabic-Indic digits")
            << "en"
            << "C" << QByteArray("[Language]\nDigits=arabic-indic\n")
            << "١st Ramadhan, ١٤٤٥ A.H. = ١١th March, ٢٠٢٤ C.E.\n"
               "Beginning of Ramadhan - First day of Fasting.\n";
    }
    // Each row has its own settings folder, so a language chosen in one row's file cannot reach
    // another row.
    void languages() {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        TConfigFolder home;
        // home is made current for the run and the shared folder is restored at the next step,
        // before any comparison can return early.
        home.Use();
        if (!file.isEmpty())
            home.WriteSettings(file);
        // Only the date is given, so the output is the description form "Hijri = Gregorian" plus
        // the holy-day line.
        auto const run = RunProgram(
            {"2024-03-11"}, {}, home.Path(), {}, ProcessTimeoutMs, false,
            {{"LANGUAGE", language}, {"LANG", lang}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}});
        config.Use();
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.Out, expected);
    }

    // In Arabic (Egypt: the week from Saturday) the month page and --json:
    // the keys stay English, the texts are Arabic.
    void arabicPageAndJson() {
        // Egypt's Arabic locale starts the week on Saturday, which the page's weekday row and the
        // Friday placement below depend on.
        QList<std::pair<QString, QString>> const arabic = {
            {"LANGUAGE", "ar"}, {"LANG", "ar_EG.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}};
        auto const page =
            RunProgram({"--month", "2024-03"}, {}, {}, {}, ProcessTimeoutMs, false, arabic);
        auto const lines = page.Out.split('\n');
        // Centred by its characters, not by the bytes of their UTF-8.
        QCOMPARE(lines.value(0), QStringLiteral("    مارس ٢٠٢٤ م"));
        QCOMPARE(lines.value(2), QStringLiteral(" س  ح  ن  ث  ر  خ  ج"));
        // With Saturday first, Friday is the seventh column: six columns of three characters plus
        // a width of two give 20 characters before the 1st.
        QCOMPARE(lines.value(3), QStringLiteral("                   ١")); // Friday the 1st
        auto const json =
            RunProgram({"--json", "2024-03-11"}, {}, {}, {}, ProcessTimeoutMs, false, arabic);
        auto const object = QJsonDocument::fromJson(json.Out.toUtf8()).object();
        QCOMPARE(object["text"].toString(), QStringLiteral("١ رمضان ١٤٤٥ هـ"));
        // The machine-readable "hijri" field stays ISO with Western digits, while the "text" field
        // above uses Arabic digits.
        QCOMPARE(object["hijri"].toString(), QStringLiteral("1445-09-01"));
        QCOMPARE(object["hijri_day"].toInt(), 1);
        QCOMPARE(object["event"].toString(), QStringLiteral("رمضان"));
    }

    // With no date the program says what the tray tip says for the same clock
    // and correction, in-process (program clock) and as a process
    // (MOONLEAF_TODAY).
    void todayIsTheTrayTip_data() {
        // Rows are built with Date(Year, Month, Day), so the order matches the calendar and not
        // the aggregate.
        QTest::addColumn<TDatePack>("today");
        QTest::addColumn<int>("correction");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ordinary day")
            << Date(2024, 3, 10) << 0 << "30th Sha'ban, 1445 A.H.\n10th March, 2024 C.E.";
        // A correction of +1 shows the Hijri date of the next Gregorian day: 10 March, which is 30
        // Sha'ban, becomes 1 Ramadhan and gains the holy-day line.
        QTest::newRow("+1 makes it 1 Ramadhan")
            << Date(2024, 3, 10) << 1
            << "1st Ramadhan, 1445 A.H.\n10th March, 2024 C.E.\nHijri Date Adjusted by 1 day(s)"
               "\n\n** Today is Ramadhan";
        // The same Ramadhan start is reached from the other side: 12 March with -1 shows the Hijri
        // date of 11 March.
        QTest::newRow("-1, no plus sign lost")
            << Date(2024, 3, 12) << -1
            << "1st Ramadhan, 1445 A.H.\n12th March, 2024 C.E.\nHijri Date Adjusted by -1 day(s)"
               "\n\n** Today is Ramadhan";
        // A positive correction is printed without a plus sign.
        QTest::newRow("+2 shows as 2")
            << Date(2024, 12, 29) << 2
            << "1st Rajab, 1446 A.H.\n29th December, 2024 C.E.\nHijri Date Adjusted by 2 day(s)";
        QTest::newRow("new year") << Date(2024, 7, 7) << 0
                                  << "1st Muharram, 1446 A.H.\n7th July, 2024 C.E.\n\n"
                                     "** Today is New Year";
        // Laylat-ul-Qadr covers 19..29 Ramadhan, so the 22nd names it as well; eventsAgainstEngine
        // checks the same range.
        QTest::newRow("22 Ramadhan folds onto Laylat-ul-Qadr")
            << Date(2024, 4, 1) << 0
            << "22nd Ramadhan, 1445 A.H.\n1st April, 2024 C.E.\n\n** Today is Laylat-ul-Qadr";
    }
    // The same day is tested three ways: the tip text built directly, the in-process tool on a set
    // clock, and the child with MOONLEAF_TODAY. All three must agree.
    void todayIsTheTrayTip() {
        QFETCH(TDatePack, today);
        QFETCH(int, correction);
        QFETCH(QString, expected);
        QCOMPARE(TipText(today, correction), expected);

        // The clock is set to 23:59:59, the last second of that day, so the date is still the
        // row's date while nothing counts from sunset.
        SetClockSource([today] {
            return QDateTime(QDate(today.Year, today.Month, today.Day), QTime(23, 59, 59));
        });
        auto const inProcess = RunInProcess({"--offset", QString::number(correction)});
        QCOMPARE(inProcess.ExitCode, ExitSuccess);
        // The tool ends its output with a newline that the tip text does not have.
        QCOMPARE(inProcess.Out, expected + "\n");

        auto const program = RunProgram({"--offset", QString::number(correction)}, Iso(today));
        QCOMPARE(program.ExitCode, ExitSuccess);
        QCOMPARE(program.Out, expected + "\n");
        QCOMPARE(program.Err, QString());
    }

    // The correction comes from the calendar's own settings file, read and
    // never written; --offset wins over it.
    void storedCorrection_data() {
        // An empty file column means no settings file is written at all.
        QTest::addColumn<QByteArray>("file"); // empty: no settings file
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("tip"); // on 11 March 2024
        auto const uncorrected = QStringLiteral(
            "1st Ramadhan, 1445 A.H.\n11th March, 2024 C.E.\n\n** Today is Ramadhan");
        QTest::newRow("no file") << QByteArray() << QStringList() << uncorrected;
        // A file with CR LF line ends is read the same way as one with LF.
        QTest::newRow("stored -1")
            << QByteArray("[General]\r\nHijriOffSet=-1\r\n") << QStringList()
            << "30th Sha'ban, 1445 A.H.\n11th March, 2024 C.E.\nHijri Date Adjusted by -1 day(s)";
        // Unrelated keys and other sections around HijriOffSet are ignored.
        QTest::newRow("stored 2 among other keys")
            << QByteArray("[General]\nMaximise=0\nHijriOffSet=2\n[ColorScheme]\nColorScheme=3\n")
            << QStringList()
            << "3rd Ramadhan, 1445 A.H.\n11th March, 2024 C.E.\nHijri Date Adjusted by 2 day(s)";
        // A stored value outside -2..2 is dropped silently, with no correction and nothing on
        // stderr, unlike --offset 3 in badInput.
        QTest::newRow("stored 3 is out of range")
            << QByteArray("[General]\nHijriOffSet=3\n") << QStringList() << uncorrected;
        // The command-line correction replaces the stored -1 rather than being added to it.
        QTest::newRow("--offset overrides")
            << QByteArray("[General]\nHijriOffSet=-1\n") << QStringList{"--offset", "1"}
            << "2nd Ramadhan, 1445 A.H.\n11th March, 2024 C.E.\nHijri Date Adjusted by 1 day(s)";
    }
    // Besides the output, the folder is checked afterwards, because the tool may read the settings
    // file but must never write to it.
    void storedCorrection() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, arguments);
        QFETCH(QString, tip);
        TConfigFolder home;
        if (!file.isEmpty())
            home.WriteSettings(file);
        auto const run = RunProgram(arguments, QStringLiteral("2024-03-11"), home.Path());
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.Out, tip + "\n");

        // The folder must hold exactly the settings file, or nothing when none was written: the
        // tool creates no file of its own there.
        QStringList const expectedEntries =
            file.isEmpty() ? QStringList() : QStringList{"Moonleaf.ini"};
        QCOMPARE(
            QDir(home.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            expectedEntries);
        QCOMPARE(home.ReadSettings(), file);
    }

    void gregorianToHijri_data() {
        QTest::addColumn<QString>("gregorian");
        QTest::addColumn<int>("correction");
        QTest::addColumn<QString>("hijri");
        QTest::newRow("30 Sha'ban") << "2024-03-10" << 0 << "1445-08-30";
        QTest::newRow("1 Ramadhan") << "2024-03-11" << 0 << "1445-09-01";
        QTest::newRow("1 Shawwal") << "2024-04-09" << 0 << "1445-10-01";
        QTest::newRow("1 Muharram 1425") << "2004-02-21" << 0 << "1425-01-01";
        QTest::newRow("24 Ramadhan 1420") << "2000-01-01" << 0 << "1420-09-24";
        // +1 on 10 March shows the Hijri date of 11 March, which is 1 Ramadhan.
        QTest::newRow("+1") << "2024-03-10" << 1 << "1445-09-01";
        QTest::newRow("-1") << "2024-03-12" << -1 << "1445-09-01";
        QTest::newRow("+2") << "2024-03-09" << 2 << "1445-09-01";
        // 31 December 2024 is 1 Rajab 1446 (see hijriToGregorian), so +1 shows 2 Rajab from the
        // next Gregorian year.
        QTest::newRow("+1 across the year end") << "2024-12-31" << 1 << "1446-07-02";
        // 1 January 2025 is 2 Rajab, and -1 reaches back across the year to 1 Rajab.
        QTest::newRow("-1 across the year start") << "2025-01-01" << -1 << "1446-07-01";
        // -1 on 1 March 2024 shows 29 February. With 10 March as 30 Sha'ban, 29 February is 30 −
        // 10 = 20 Sha'ban.
        QTest::newRow("-1 onto 29 February") << "2024-03-01" << -1 << "1445-08-20";
        // 1800-01-01 is the lower bound that badInput refuses to go below.
        QTest::newRow("first supported day") << "1800-01-01" << 0 << "1214-08-05";
    }
    // The format "%h" reduces the output to the ISO Hijri date, so only the conversion is
    // compared.
    void gregorianToHijri() {
        QFETCH(QString, gregorian);
        QFETCH(int, correction);
        QFETCH(QString, hijri);
        auto const run =
            RunInProcess({gregorian, "--offset", QString::number(correction), "--format", "%h"});
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.Out, hijri + "\n");
    }

    void hijriToGregorian_data() {
        QTest::addColumn<QString>("hijri");
        QTest::addColumn<int>("correction");
        QTest::addColumn<QString>("gregorian");
        QTest::newRow("1 Ramadhan 1445") << "1445-09-01" << 0 << "2024-03-11";
        QTest::newRow("last day of December") << "1446-07-01" << 0 << "2024-12-31";
        // The date 1446-09-01 falls on 28 February 2025 by the calculated method;
        // methodsAndAnnouncedStarts shows other methods starting Ramadhan a day later.
        QTest::newRow("last day of February") << "1446-09-01" << 0 << "2025-02-28";
        QTest::newRow("first supported year") << "1215-01-01" << 0 << "1800-05-24";
        QTest::newRow("year begins on 30 December") << "1497-01-01" << 0 << "2073-12-30";
        // Under +1 a Gregorian day shows the next day's Hijri date, so 1 Ramadhan (11 March) is
        // shown on 10 March.
        QTest::newRow("+1 finds an earlier day") << "1445-09-01" << 1 << "2024-03-10";
        // Under -2 it is shown two days later, on 13 March.
        QTest::newRow("-2 finds a later day") << "1445-09-01" << -2 << "2024-03-13";
    }
    // "%g %h" echoes both dates, so a wrong reverse search shows in the Gregorian half while the
    // Hijri half stays as given.
    void hijriToGregorian() {
        QFETCH(QString, hijri);
        QFETCH(int, correction);
        QFETCH(QString, gregorian);
        auto const run = RunInProcess(
            {"--hijri", hijri, "--offset", QString::number(correction), "--format", "%g %h"});
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.Out, gregorian + " " + hijri + "\n");
    }

    // A date other than today reads like the calendar's description line.
    void conversionText_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("holy day") << QStringList{"2024-03-11", "--offset", "0"}
                                  << "1st Ramadhan, 1445 A.H. = 11th March, 2024 C.E.\n"
                                     "Beginning of Ramadhan - First day of Fasting.\n";
        // Uncorrected, 20 Sha'ban 1445 is 29 February 2024. Under +2 the day that shows it is two
        // days earlier, 27 February, and the adjustment line replaces a holy-day line.
        QTest::newRow("corrected ordinary day")
            << QStringList{"--hijri", "1445-08-20", "--offset", "2"}
            << "20th Sha'ban, 1445 A.H. = 27th February, 2024 C.E.\n"
               "Hijri Date Adjusted by 2 day(s)\n";
    }
    void conversionText() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(RunInProcess(arguments).Out, expected);
    }

    void formatFields_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // With --offset -1, 29 March 2024 shows the Hijri date of 28 March: 11 March is 1
        // Ramadhan, so it is 18 Ramadhan. %e is empty on an ordinary day, %o prints the
        // correction, %% a percent sign and %n a line break.
        QTest::newRow("every field on an ordinary day")
            << "2024-03-29"
            << "%d|%m|%B|%Y|%H|%h|%G|%g|%e|%o|%%|%n."
            << "18|9|Ramadhan|1445|18th Ramadhan, 1445 A.H.|1445-09-18|29th March, 2024 C.E."
               "|2024-03-29||-1|%|\n.";
        // With -1, 16 June 2024 shows the Hajj, and %E gives its description.
        QTest::newRow("holy-day name and description")
            << "2024-06-16"
            << "%e: %E"
            << "The Hajj: The Hajj (Pilgrimage to Makka).";
    }
    void formatFields() {
        QFETCH(QString, date);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        // Every row runs with -1, which the expected texts above already include.
        auto const run = RunInProcess({date, "--offset", "-1", "--format", format});
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.Out, expected + "\n");
    }

    // --json carries the fields a status bar reads, on one line.
    void json() {
        // The in-process clock is fixed at 7 July 2024 08:00, which is 1 Muharram 1446.
        SetClockSource([] { return QDateTime(QDate(2024, 7, 7), QTime(8, 0)); });
        auto const holyDay = RunInProcess({"--json", "--offset", "0"});
        // A single line break, the one at the end, means the whole object is on one line, which is
        // what a status bar reads.
        QCOMPARE(holyDay.Out.count('\n'), 1);
        auto const day = QJsonDocument::fromJson(holyDay.Out.toUtf8()).object();
        QCOMPARE(day["text"].toString(), "1st Muharram, 1446 A.H.");
        QCOMPARE(day["tooltip"].toString(),
                 "1st Muharram, 1446 A.H.\n7th July, 2024 C.E.\n\n** Today is New Year");
        QCOMPARE(day["class"].toString(), "holy-day");
        QCOMPARE(day["hijri"].toString(), "1446-01-01");
        QCOMPARE(day["hijri_month_name"].toString(), "Muharram");
        QCOMPARE(day["hijri_year"].toInt(), 1446);
        QCOMPARE(day["gregorian"].toString(), "2024-07-07");
        QCOMPARE(day["event"].toString(), "New Year");
        QCOMPARE(day["event_description"].toString(),
                 "Islamic New Year. A new year in the Islamic \"Hijri\" Calendar.");
        QCOMPARE(day["correction"].toInt(), 0);

        // 8 July with -2 shows the Hijri date of 6 July, the day before 1 Muharram: 29 Dhu
        // Al-Hijjah 1445.
        auto const ordinary =
            QJsonDocument::fromJson(
                RunInProcess({"2024-07-08", "--json", "--offset", "-2"}).Out.toUtf8())
                .object();
        // On a day without an event, "class" and "event" are absent or empty, which toString()
        // reads as an empty text.
        QCOMPARE(ordinary["class"].toString(), QString());
        QCOMPARE(ordinary["event"].toString(), QString());
        QCOMPARE(ordinary["correction"].toInt(), -2);
        // For a date given on the command line, the tooltip takes the one-line "Hijri = Gregorian"
        // form, not today's two-line tip.
        QCOMPARE(ordinary["tooltip"].toString(),
                 "29th Dhu Al-Hijjah, 1445 A.H. = 8th July, 2024 C.E.\n"
                 "Hijri Date Adjusted by -2 day(s)");
    }

    // The holy days listed are exactly the days the calendar marks: each run
    // starts where the reverse conversion finds its first day, every day in it
    // converts to the row, and the days around it do not.
    void eventsAgainstEngine_data() {
        QTest::addColumn<int>("correction");
        // One row for each correction the tool accepts, both ends included.
        for (int correction = -MaxHijriOffset; correction <= MaxHijriOffset; ++correction)
            QTest::newRow(qPrintable(QString("correction %1").arg(correction))) << correction;
    }
    void eventsAgainstEngine() {
        constexpr int Year = 1445;
        QFETCH(int, correction);
        // The listing comes from the tool, while everything it is checked against below comes from
        // the engine functions directly.
        auto const events = EventsJson(Year, correction)["events"].toArray();
        // For 1445 the count of entries equals the table size, so row i of the listing pairs with
        // HijriEvents[i].
        QCOMPARE(events.size(), HijriEventCount); // 1445 has each holy day once

        // A day counts as marked only if it converts to a date in 1445 itself, so the same holy
        // day of a neighbouring year cannot lengthen the run.
        auto const marked = [correction](const TDatePack& Gregorian) {
            TDatePack hijri;
            GregorianToHijri(Gregorian, correction, hijri);
            return hijri.Year == Year ? FindHijriEvent(hijri.Month, hijri.Day) : NoHijriEvent;
        };
        for (int row = 0; row < HijriEventCount; ++row) {
            auto const& event = events[row].toObject();
            QCOMPARE(event["name"].toString(), QString::fromUtf8(HijriEvents[row].Name));
            auto const first = FromIso(event["first"].toString());
            auto const last = FromIso(event["last"].toString());

            TDatePack found;
            // HijriEvents keeps Day and Month as text, which stoi turns into numbers, and the pack
            // is built Day, Month, Year.
            TDatePack const target{std::stoi(std::string(HijriEvents[row].Day)),
                                   std::stoi(std::string(HijriEvents[row].Month)), Year};
            // The reverse search receives the correction through a function and must find an exact
            // day, and that day must be where the listed run starts.
            QCOMPARE(HijriToGregorian(target, found, [correction] { return correction; }),
                     THijriSearchResult::Exact);
            QCOMPARE(first, found);
            // hijri_first is rebuilt with two-digit month and day: Month 9 and Day 1 give
            // "1445-09-01".
            QCOMPARE(event["hijri_first"].toString(), QString("%1-%2-%3")
                                                          .arg(Year)
                                                          .arg(target.Month, 2, 10, QChar('0'))
                                                          .arg(target.Day, 2, 10, QChar('0')));

            // The days just before and just after the run must not be marked with this row, which
            // proves the run is not cut short at either end.
            QCOMPARE(marked(AddDays(first, -1)) == row, false);
            QCOMPARE(marked(AddDays(last, 1)) == row, false);
            // Day numbers make the loop run from first to last inclusive, across month ends.
            for (auto day = first; DayNumber(day.Year, day.Month, day.Day) <=
                                   DayNumber(last.Year, last.Month, last.Day);
                 day = AddDays(day, 1))
                QCOMPARE(marked(day), row);
        }
        // The ranges: 19th..29th Ramadhan and 8th..9th Dhu Al-Hijjah.
        QCOMPARE(events[6].toObject()["hijri_last"].toString(), "1445-09-29");
        // Entry 8 is a two-day range ending on 9 Dhu Al-Hijjah, just as entry 6 is Laylat-ul-Qadr
        // ending on 29 Ramadhan.
        QCOMPARE(events[8].toObject()["hijri_last"].toString(), "1445-12-09");
    }

    // The plain listing is the JSON one, a line per holy day, tab-separated.
    void eventsText() {
        // The JSON of the same year and correction gives the entry count and names that the text
        // lines must match.
        auto const json = EventsJson(1446, 0)["events"].toArray();
        // SkipEmptyParts drops the empty piece after the final line break, so the lines pair one
        // to one with the JSON entries.
        auto const lines =
            RunInProcess({"--events", "1446", "--offset", "0"}).Out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), json.size());
        QCOMPARE(lines[0], "2024-07-07\t1st Muharram, 1446 A.H.\tNew Year");
        // A holy day lasting several days is written as first/last with a slash: 19..29 Ramadhan
        // 1446 runs from 18 to 28 March 2025.
        QCOMPARE(lines[6], "2025-03-18/2025-03-28\t19th Ramadhan, 1446 A.H.\tLaylat-ul-Qadr");
        // Each line ends with a tab and the name of the JSON entry at the same index, so the order
        // of both listings is the same.
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY(lines[i].endsWith("\t" + json[i].toObject()["name"].toString()));
    }

    // The .ics file read back by an independent reader: every event's dates,
    // summary and description match the listing; UIDs survive a new
    // correction; no temporary file is left.
    void icsReadBack() {
        QTemporaryDir folder;
        // The space in the file name checks that a path with a blank passes -o unchanged.
        auto const path = folder.filePath("holy days.ics");
        // Writes through a child process with -o, so the file and the folder are those of a real
        // run.
        auto const write = [&](int Correction) {
            return RunProgram(
                {"--ics", "1446", "-o", path, "--offset", QString::number(Correction)});
        };

        auto const written = write(0);
        QCOMPARE(written.ExitCode, ExitSuccess);
        // Writing a file prints nothing on either stream.
        QCOMPARE(written.Out + written.Err, QString());
        QList<TIcsEvent> events;
        auto const error = ReadIcs(path, events);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        auto const listed = EventsJson(1446, 0)["events"].toArray();
        QCOMPARE(events.size(), listed.size());
        QSet<QString> uids;
        for (int i = 0; i < events.size(); ++i) {
            auto const& event = events[i];
            auto const& expected = listed[i].toObject();
            auto const first = FromIso(expected["first"].toString());
            auto const last = FromIso(expected["last"].toString());
            // A DATE value is written as yyyyMMdd without separators.
            auto const dateValue = [](const TDatePack& D) {
                return QDate(D.Year, D.Month, D.Day).toString("yyyyMMdd");
            };
            QCOMPARE(event["DTSTART;VALUE=DATE"], dateValue(first));
            // DTEND of an all-day event is exclusive, so it is the day after the last one: a run
            // ending on 2025-03-28 gives 20250329.
            QCOMPARE(event["DTEND;VALUE=DATE"], dateValue(AddDays(last, 1)));
            QCOMPARE(event["SUMMARY"], expected["name"].toString());
            // The description starts with the event text and the Hijri date text, and may go on
            // after them, for example with an adjustment line.
            QVERIFY(event["DESCRIPTION"].startsWith(expected["description"].toString() + "\n" +
                                                    expected["hijri_text"].toString()));
            QVERIFY(event.contains("DTSTAMP"));
            // Collecting the UIDs in a set makes any duplicate show up as a size smaller than the
            // event count.
            uids.insert(event["UID"]);
        }
        QCOMPARE(uids.size(), events.size());
        QCOMPARE(events[0]["SUMMARY"], "New Year");
        QCOMPARE(events[0]["DTSTART;VALUE=DATE"], "20240707");
        QCOMPARE(events[6]["DTEND;VALUE=DATE"], "20250329"); // Laylat-ul-Qadr up to 28 March

        // Written again over the old file: the same holy days keep their UIDs.
        QCOMPARE(write(1).ExitCode, ExitSuccess);
        // The second write replaced the first file in place; its events are compared with the
        // first ones by index.
        QList<TIcsEvent> corrected;
        auto const correctedError = ReadIcs(path, corrected);
        QVERIFY2(correctedError.isEmpty(), qPrintable(correctedError));
        QCOMPARE(corrected.size(), events.size());
        for (int i = 0; i < events.size(); ++i) {
            // Each holy day keeps its UID across a change of correction, so a calendar that
            // imports the file again updates the events instead of duplicating them.
            QCOMPARE(corrected[i]["UID"], events[i]["UID"]);
            // The correction shows up at the end of every description.
            QVERIFY(corrected[i]["DESCRIPTION"].endsWith("Hijri Date Adjusted by 1 day(s)"));
        }
        // Under +1, 1 Muharram 1446 appears one Gregorian day earlier, on 6 July instead of 7
        // July.
        QCOMPARE(corrected[0]["DTSTART;VALUE=DATE"], "20240706");
        // Only the target file remains in the folder: no temporary file from the replacement is
        // left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"holy days.ics"});
    }

    // The calculation method: the stored one unless --method names another,
    // and the announced month starts of the settings file.
    void methodsAndAnnouncedStarts_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // Each row runs in a fresh settings folder holding File, or no file when File is empty.
        auto const row = [](const char* Name, const char* File, QStringList Arguments,
                            QString Expected) {
            QTest::newRow(Name) << QByteArray(File) << Arguments << Expected;
        };
        // "%h %o" prints the ISO Hijri date and the correction in effect, so a row shows whether a
        // correction moved the day.
        auto const format = QStringList{"--format", "%h %o"};
        row("calculated by default", "", QStringList{"2025-02-28"} + format, "1446-09-01 0");
        // Ramadhan 1446: 28 February by the calculated method, 1 March by
        // Umm al-Qura and the civil calendar, which ends it after 30 days.
        row("civil", "", QStringList{"2025-03-30", "--method", "civil"} + format, "1446-09-30 0");
        // On 28 February, Umm al-Qura is still in Sha'ban.
        row("Umm al-Qura", "", QStringList{"2025-02-28", "--method=umm-al-qura"} + format,
            "1446-08-29 0");
        row("the stored method", "[Calendar]\nMethod=civil\n", QStringList{"2025-03-30"} + format,
            "1446-09-30 0");
        // The calculated method, named on the command line, replaces the stored civil method, and
        // 30 March becomes 1 Shawwal.
        row("--method wins over the stored one", "[Calendar]\nMethod=civil\n",
            QStringList{"2025-03-30", "--method", "calculated"} + format, "1446-10-01 0");
        // An announced start overrides the calculation: 1 March 2025 becomes 1 Ramadhan instead of
        // 2.
        row("a stored announced start", "[MonthStarts]\n1446-09=2025-03-01\n",
            QStringList{"2025-03-01"} + format, "1446-09-01 0");
        // A correction still shows in %o but does not move a month whose start was announced.
        row("with a correction, the announced month stays",
            "[General]\nHijriOffSet=1\n[MonthStarts]\n1446-09=2025-03-01\n",
            QStringList{"2025-03-01"} + format, "1446-09-01 1");
        // For one date the note goes to standard output with the answer, and stderr stays empty,
        // which the slot checks.
        row("Umm al-Qura before its years says so", "", {"1880-01-01", "--method", "umm-al-qura"},
            "19th Muharram, 1297 A.H. = 1st January, 1880 C.E.\n"
            "Umm al-Qura covers 1300..1600 A.H.: the calculated calendar is shown");
        row("a Hijri date by Umm al-Qura", "",
            {"--hijri", "1446-09-01", "--method", "umm-al-qura", "--format", "%g"}, "2025-03-01");
    }
    void methodsAndAnnouncedStarts() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        TConfigFolder home;
        if (!file.isEmpty())
            home.WriteSettings(file);
        // Runs as a child so the settings folder is read from XDG_CONFIG_HOME, as for a user.
        auto const run = RunProgram(arguments, {}, home.Path());
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.Out, expected + "\n");
        QCOMPARE(home.ReadSettings(), file); // read, never written
    }

    // --json names the method that told the day and whether it is a
    // prediction: with no announcement never; with one, from the 30th day of
    // the last announced month on.
    void jsonMethodAndApproximate_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("approximate");
        QByteArray const announced("[MonthStarts]\n1446-09=2025-03-01\n");
        // Nothing was announced, so no day counts as a prediction, however far it lies.
        QTest::newRow("nothing announced")
            << QByteArray() << QStringList{"2100-01-01"} << "calculated" << false;
        // With Ramadhan announced for 1 March 2025, 29 March is its 29th day and still certain.
        QTest::newRow("29 Ramadhan, announced")
            << announced << QStringList{"2025-03-29"} << "calculated" << false;
        // 30 March is day 30 counted from 1 March, the first day whose Hijri date rests on a
        // prediction.
        QTest::newRow("its 30th or 1 Shawwal: a prediction")
            << announced << QStringList{"2025-03-30"} << "calculated" << true;
        // A day before the announced month, inside the calculated calendar, is not marked as
        // approximate.
        QTest::newRow("the day before the announcement")
            << announced << QStringList{"2025-02-28"} << "calculated" << false;
        // Outside its years the calculated calendar stands in, and "method" names the method
        // actually used.
        QTest::newRow("Umm al-Qura outside its years tells the calculated method")
            << QByteArray() << QStringList{"1880-01-01", "--method", "umm-al-qura"} << "calculated"
            << false;
        QTest::newRow("Umm al-Qura")
            << QByteArray() << QStringList{"2025-01-01", "--method", "umm-al-qura"} << "umm-al-qura"
            << false;
    }
    void jsonMethodAndApproximate() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, arguments);
        QFETCH(QString, method);
        QFETCH(bool, approximate);
        TConfigFolder home;
        if (!file.isEmpty())
            home.WriteSettings(file);
        // --json is appended to the row's arguments, so each row's date and method options are
        // tested in the JSON form.
        auto const run = RunProgram(arguments + QStringList{"--json"}, {}, home.Path());
        auto const day = QJsonDocument::fromJson(run.Out.toUtf8()).object();
        QCOMPARE(day["method"].toString(), method);
        // The key must be present even when false, so a missing key fails here and not just a
        // wrong value.
        QVERIFY(day.contains("approximate"));
        QCOMPARE(day["approximate"].toBool(), approximate);
    }

    // Today at a moment (--at, or the tests' MOONLEAF_NOW), with the Hijri
    // day from sunset: the stored choice or --from-sunset, at the stored
    // place, --place or the time zone's. In Asia/Riyadh on 16 February 2026
    // (29 Sha'ban 1447) the Sun sets at 18:19 at Mecca and at 17:4x at
    // Riyadh, the zone's place.
    void todayFromSunset_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("now"); // MOONLEAF_NOW, or empty
        QTest::addColumn<QString>("expected");
        auto const row = [](const char* Name, QByteArray File, QStringList Arguments, QString Now,
                            QString Expected) {
            QTest::newRow(Name) << File << Arguments << Now << Expected;
        };
        // The coordinates are those of Mecca, with latitude first.
        QString const mecca = "--place=21.4225,39.8262";
        QString const the29th = "29th Sha'ban, 1447 A.H.\n16th February, 2026 C.E.";
        QString const since = "30th Sha'ban, 1447 A.H. (since sunset)\n16th February, 2026 C.E.";
        // 18:10 is before the 18:19 sunset at Mecca, so the Hijri day is still 29 Sha'ban.
        row("Mecca, before sunset", {}, {"--at", "2026-02-16 18:10", "--from-sunset", mecca}, {},
            the29th);
        row("Mecca, after sunset", {}, {"--at", "2026-02-16 18:25", "--from-sunset", mecca}, {},
            since);
        // Without --from-sunset the Hijri day turns at midnight, whatever the hour.
        row("after sunset, the day from midnight", {}, {"--at", "2026-02-16 18:25", mecca}, {},
            the29th);
        // The stored DayFromSunset and Place do what --from-sunset and --place do.
        row("the stored choice and place", "[Calendar]\nDayFromSunset=1\nPlace=21.4225,39.8262\n",
            {"--at", "2026-02-16 18:25"}, {}, since);
        // With no place given, the zone's place is used: Riyadh, where the Sun has set by 18:10.
        row("the time zone's place", {}, {"--at", "2026-02-16 18:10", "--from-sunset"}, {}, since);
        // The moment comes from MOONLEAF_NOW instead of --at.
        row("the clock of the tests", {}, {"--from-sunset", mecca}, "2026-02-16 18:25", since);
        // %d and %B give the Hijri day counted from sunset, without the "(since sunset)" note.
        row("the format tells the day from sunset", {},
            {"--at=2026-02-16 18:25", "--from-sunset", mecca, "--format", "%d %B"}, {},
            "30 Sha'ban");
        // The Gregorian day turns at midnight, as on the tip's second line.
        row("the format's Gregorian date after sunset", {},
            {"--at=2026-02-16 18:25", "--from-sunset", mecca, "--format", "%h %g %G"}, {},
            "1447-08-30 2026-02-16 16th February, 2026 C.E.");
    }
    // Each row has its own folder, and TZ and the clock variable are scoped, so nothing of one row
    // reaches the next.
    void todayFromSunset() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, arguments);
        QFETCH(QString, now);
        QFETCH(QString, expected);
        TConfigFolder home;
        if (!file.isEmpty())
            home.WriteSettings(file);
        // TZ is read by the child when RunProgram copies the system environment, and the
        // destructor puts it back afterwards.
        TZone const zone("Asia/Riyadh");
        TNow const clock(now);
        auto const run = RunProgram(arguments, {}, home.Path());
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.Out, expected + "\n");
    }

    // Where libitl cannot be opened (here a libitl.so.0 that is no library
    // comes first in the search path) the day from sunset still comes,
    // changed at 19:30 as where the Sun does not set, and stderr says why.
    void withoutLibitlTheDayChangesAtTheEveningHour() {
        // An empty file named like the library comes first in LD_LIBRARY_PATH, so the loader finds
        // it first and fails to open it.
        QTemporaryDir folder;
        QFile broken(folder.filePath("libitl.so.0"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.close();
        // The existing search path is kept after the folder, so the tool's other libraries still
        // load.
        auto const searchPath = folder.path() + ":" + qEnvironmentVariable("LD_LIBRARY_PATH");
        TZone const zone("Asia/Riyadh");
        auto const run = [&](const QString& At) {
            return RunProgram({"--at", At, "--from-sunset", "--place=21.4225,39.8262"}, {}, {}, {},
                              ProcessTimeoutMs, false, {{"LD_LIBRARY_PATH", searchPath}});
        };
        // At 18:25 the fallback hour of 19:30 has not yet come, so the Hijri day is still 29
        // Sha'ban, even though the Sun has set at Mecca.
        auto const afterSunset = run("2026-02-16 18:25");
        QCOMPARE(afterSunset.ExitCode, ExitSuccess);
        QCOMPARE(afterSunset.Out, QString("29th Sha'ban, 1447 A.H.\n16th February, 2026 C.E.\n"));
        // stderr gives the reason in brackets, naming the library, and then the hour that applies
        // instead.
        QVERIFY2(afterSunset.Err.startsWith("moonleaf-date: no sunset (") &&
                     afterSunset.Err.contains("libitl.so.0") &&
                     afterSunset.Err.endsWith("); the Hijri day changes at 19:30\n"),
                 qPrintable(afterSunset.Err));
        // At 19:30 exactly the day turns, and the note names the hour rather than sunset.
        QCOMPARE(run("2026-02-16 19:30").Out,
                 QString("30th Sha'ban, 1447 A.H. (since 19:30)\n16th February, 2026 C.E.\n"));
    }

    // Without a place the Hijri day changes at 19:30; --json says so only
    // where the day is counted from sunset.
    void todayFromSunsetJson() {
        // In UTC no place is known, so the evening hour applies instead of sunset.
        TZone const zone("UTC");
        auto json = [&](QStringList Arguments) {
            auto const run = RunProgram(Arguments + QStringList{"--json"});
            return QJsonDocument::fromJson(run.Out.toUtf8()).object();
        };
        auto const evening = json({"--at", "2026-02-16 19:30", "--from-sunset"});
        // The Hijri date moves to 30 Sha'ban while the Gregorian date stays on 16 February.
        QCOMPARE(evening["hijri"].toString(), QString("1447-08-30"));
        QCOMPARE(evening["gregorian"].toString(), QString("2026-02-16"));
        QCOMPARE(evening["gregorian_text"].toString(), QString("16th February, 2026 C.E."));
        QCOMPARE(evening["since_evening"].toBool(), true);
        QCOMPARE(evening["tooltip"].toString(),
                 QString("30th Sha'ban, 1447 A.H. (since 19:30)\n16th February, 2026 C.E."));
        // The default of toBool is true, so a missing key would fail here: the key must be present
        // and false one minute before 19:30.
        QCOMPARE(json({"--at", "2026-02-16 19:29", "--from-sunset"})["since_evening"].toBool(true),
                 false);
        // Without --from-sunset the key is left out entirely.
        QVERIFY(!json({"--at", "2026-02-16 19:30"}).contains("since_evening"));
    }

    // A day after the last announced month start says it is a prediction.
    void predictedDayIsSaid() {
        TConfigFolder home;
        home.WriteSettings("[MonthStarts]\n1446-09=2025-03-01\n");
        // With Ramadhan announced for 1 March, 30 March falls after its 29th day and is marked
        // "(predicted)".
        auto const run = RunProgram({"2025-03-30"}, {}, home.Path());
        QCOMPARE(run.Out, QString("1st Shawwal, 1446 A.H. (predicted) = 30th March, 2025 C.E.\n"
                                  "Eid-ul-Fitr.\n"));
        // 29 March is still inside the announced month and carries no mark.
        QCOMPARE(RunProgram({"2025-03-29"}, {}, home.Path()).Out,
                 QString("29th Ramadhan, 1446 A.H. = 29th March, 2025 C.E.\n"
                         "Laylat-ul-Qadr (Night of Power). The Actual night is unknown, known to "
                         "be within last ten days of Ramadhan).\n"));
    }

    // A stored start that cannot stand is said on stderr and left out; the
    // answer still comes.
    void refusedStoredStartIsSaid() {
        TConfigFolder home;
        // An announced Ramadhan on 20 March lies too far from the calculated 28 February, so it is
        // refused.
        home.WriteSettings("[MonthStarts]\n1446-09=2025-03-20\n");
        auto const run = RunProgram({"2025-03-01", "--format", "%h"}, {}, home.Path());
        QCOMPARE(run.ExitCode, ExitSuccess);
        // With the start left out, 1 March is the second day of the calculated Ramadhan, and the
        // exit code stays success.
        QCOMPARE(run.Out, QString("1446-09-02\n"));
        // Exactly one stderr line, naming the announcement, the reason, and the calculated start
        // that applies instead.
        QVERIFY2(run.Err.startsWith("moonleaf-date: the announced start 1446-09=2025-03-20 of ") &&
                     run.Err.contains("is left out: Ramadhan 1446 begins on 2025-02-28") &&
                     run.Err.count('\n') == 1,
                 qPrintable(run.Err));
    }

    // A month as a page: the weeks as `cal` prints them, the Hijri day under
    // each day; with --json every day.
    void monthPage() {
        // Each week takes two lines, the Gregorian days and then the Hijri days under them, with a
        // blank line between weeks. For example, 10 March is 30 Sha'ban and 11 March is 1
        // Ramadhan.
        auto const page = RunInProcess({"--month", "2024-03", "--offset", "0"});
        QCOMPARE(page.Err, QString());
        QCOMPARE(page.Out, QString("    March, 2024\n"
                                   "Sha'ban - Ramadhan, 1445\n"
                                   "Su Mo Tu We Th Fr Sa\n"
                                   "                1  2\n"
                                   "               21 22\n"
                                   "\n"
                                   " 3  4  5  6  7  8  9\n"
                                   "23 24 25 26 27 28 29\n"
                                   "\n"
                                   "10 11 12 13 14 15 16\n"
                                   "30  1  2  3  4  5  6\n"
                                   "\n"
                                   "17 18 19 20 21 22 23\n"
                                   " 7  8  9 10 11 12 13\n"
                                   "\n"
                                   "24 25 26 27 28 29 30\n"
                                   "14 15 16 17 18 19 20\n"
                                   "\n"
                                   "31\n"
                                   "21\n"));

        // The JSON page for February 2024 is asked for with +1, so every Hijri day is that of the
        // next Gregorian day.
        auto const json =
            QJsonDocument::fromJson(
                RunInProcess({"--month", "2024-02", "--json", "--offset", "1"}).Out.toUtf8())
                .object();
        auto const days = json["days"].toArray();
        // One entry per day of February in a leap year.
        QCOMPARE(days.size(), 29);
        QCOMPARE(json["method"].toString(), "calculated");
        QCOMPARE(json["correction"].toInt(), 1);
        QCOMPARE(json["approximate"].toBool(), false);
        auto const leapDay = days[28].toObject();
        QCOMPARE(leapDay["gregorian"].toString(), "2024-02-29");
        QCOMPARE(leapDay["hijri"].toString(), "1445-08-21"); // +1 tells 1 March
        QCOMPARE(leapDay["weekday"].toInt(), 5);
        // The days are in calendar order with no gaps.
        for (int i = 0; i < days.size(); ++i)
            QCOMPARE(days[i].toObject()["gregorian"].toString(),
                     QDate(2024, 2, i + 1).toString(Qt::ISODate));

        // With an announcement the page says where its predictions begin.
        TConfigFolder home;
        // Ramadhan 1445 is announced for 11 March 2024. Its 30th day, 9 April, is where the page
        // says the predictions begin.
        home.WriteSettings("[MonthStarts]\n1445-09=2024-03-11\n");
        auto const announced = RunProgram({"--month", "2024-04"}, {}, home.Path());
        QVERIFY2(announced.Out.endsWith("\nFrom 2024-04-09 on, the Hijri days are predictions.\n"),
                 qPrintable(announced.Out));
    }

    // --fasting adds the Sunnah fasting days to the listing, the JSON and
    // the .ics, each with a UID of its own.
    void fastingDays() {
        // --offset 0 pins the correction, so the dates below do not depend on a stored one.
        auto const lines = RunInProcess({"--events", "1446", "--fasting", "--offset", "0"})
                               .Out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines[0], "2024-07-07\t1st Muharram, 1446 A.H.\tNew Year");
        // 8 July 2024 is a Monday, the first fasting day after the New Year.
        QCOMPARE(lines[1], "2024-07-08\t2nd Muharram, 1446 A.H.\tFasting: Monday");
        QVERIFY(lines.contains(
            "2024-07-15/2024-07-16\t9th Muharram, 1446 A.H.\tFasting: Tasu'a and Ashura"));
        QVERIFY(lines.contains("2024-07-16\t10th Muharram, 1446 A.H.\tAshura"));
        // Eid-ul-Adha and the three days of Tashriq after it are no fast.
        auto const eid = std::find_if(lines.begin(), lines.end(), [](const QString& Line) {
            return Line.endsWith("\tEid-ul-Adha");
        });
        QVERIFY(eid != lines.end());
        // The first ten characters are the ISO start date, also for a range written first/last.
        auto const eidDay = QDate::fromString(eid->left(10), Qt::ISODate);
        for (auto const& line : lines) {
            auto const day = QDate::fromString(line.left(10), Qt::ISODate);
            // No fasting line starts on Eid-ul-Adha or on any of the three days after it. For a
            // range only its first date is checked.
            QVERIFY2(!line.contains("Fasting") || day < eidDay || day > eidDay.addDays(3),
                     qPrintable(line));
        }

        auto const json =
            QJsonDocument::fromJson(
                RunInProcess({"--events", "1446", "--fasting", "--json"}).Out.toUtf8())
                .object();
        // In JSON, the fasting days go in a separate array, and "events" keeps only the holy days.
        QCOMPARE(json["events"].toArray().size(), HijriEventCount);
        auto const fasting = json["fasting"].toArray();
        // The plain listing holds both kinds of entry, so its line count is the sum of the two
        // arrays.
        QCOMPARE(fasting.size() + json["events"].toArray().size(), lines.size());
        QCOMPARE(fasting[0].toObject()["name"].toString(), "Fasting: Monday");
        // Without --fasting, the "fasting" key is absent altogether.
        QVERIFY(!RunInProcess({"--events", "1446", "--json"}).Out.contains("\"fasting\""));

        QTemporaryDir folder;
        auto const path = folder.filePath("fasting.ics");
        QCOMPARE(RunProgram({"--ics", "1446", "--fasting", "-o", path}).ExitCode, ExitSuccess);
        QList<TIcsEvent> events;
        auto const error = ReadIcs(path, events);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The .ics file holds the same entries as the plain listing, both kinds included.
        QCOMPARE(events.size(), lines.size());
        QSet<QString> uids;
        for (auto const& event : events)
            uids.insert(event["UID"]);
        QCOMPARE(uids.size(), events.size());
        // The first fasting event follows the holy days in the file and has a UID of its own form,
        // distinct from a holy day's.
        QCOMPARE(events[HijriEventCount]["UID"], "moonleaf-1446-fast6@io.github.moonleaf");
        QCOMPARE(events[HijriEventCount]["SUMMARY"], "Fasting: Monday");
    }

    // Holy days after the last announced month's 29th are predictions: the
    // .ics marks them tentative, the others not at all.
    void icsMarksPredictedHolyDaysTentative() {
        TConfigFolder home;
        // Announcing Ramadhan 1446 for 1 March 2025 makes every day from 30 March on a prediction.
        home.WriteSettings("[MonthStarts]\n1446-09=2025-03-01\n");
        QTemporaryDir folder;
        auto const path = folder.filePath("announced.ics");
        auto const run = RunProgram({"--ics", "1446", "-o", path}, {}, home.Path());
        QCOMPARE(run.ExitCode, ExitSuccess);
        QList<TIcsEvent> events;
        QVERIFY(ReadIcs(path, events).isEmpty());
        QStringList tentative;
        // Only the predicted holy days carry STATUS, so collecting the events that have one lists
        // exactly those.
        for (auto const& event : events)
            if (event.contains("STATUS"))
                tentative << event["SUMMARY"] + " " + event["STATUS"];
        // The holy days after the announced 29th (Eid-ul-Fitr, the Hajj and Eid-ul-Adha) are the
        // only ones marked.
        QCOMPARE(tentative, (QStringList{"Eid-ul-Fitr TENTATIVE", "The Hajj TENTATIVE",
                                         "Eid-ul-Adha TENTATIVE"}));

        // Without a settings folder of its own, the run uses the shared one, which holds no
        // announcement, so no event has a STATUS.
        QCOMPARE(RunProgram({"--ics", "1446", "-o", path}).ExitCode, ExitSuccess);
        QVERIFY(!ReadAll(path).contains("STATUS"));
    }

    // Bad input: one line on stderr naming the trouble, exit code 2, nothing
    // on stdout.
    void badInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("message");
        // Today is the last parameter so that most rows can leave it out; it becomes
        // MOONLEAF_TODAY in the run.
        auto row = [](const char* Name, QStringList Arguments, QString Message,
                      QString Today = {}) { QTest::newRow(Name) << Arguments << Today << Message; };
        row("29 February of a common year", {"2023-02-29"}, "February 2023 has 28 days");
        row("31 April", {"2024-04-31"}, "April 2024 has 30 days");
        row("month 13", {"2024-13-01"}, "no month 13");
        row("day first", {"11-03-2024"}, "'11-03-2024' is not a date YYYY-MM-DD");
        row("trailing text", {"2024-03-11x"}, "is not a date");
        row("before 1800", {"1799-12-31"}, "year 1799 is outside the supported range 1800..9999");
        // Out-of-range corrections are refused on the command line with the range in the message,
        // unlike a stored 3.
        row("offset 3", {"--offset", "3"}, "from -2 to 2, not '3'");
        row("offset -3", {"--offset=-3"}, "from -2 to 2, not '-3'");
        row("offset 1.5", {"--offset", "1.5"}, "not '1.5'");
        row("offset missing", {"--offset"}, "option --offset needs a value");
        row("Hijri day 31", {"--hijri", "1445-09-31"}, "at most 30 days");
        // Sha'ban 1446 has only 29 days, so the message names the next day that does exist, with
        // both of its dates.
        row("Hijri day 30 of a 29-day month", {"--hijri", "1446-08-30", "--offset", "0"},
            "no Gregorian day converts to 30th Sha'ban, 1446 A.H.; the next day is 28th "
            "February, 2025 C.E. (1st Ramadhan, 1446 A.H.)");
        row("Hijri year 1214", {"--hijri", "1214-12-01"}, "range 1215..6060");
        row("events year 6061", {"--events", "6061"}, "Hijri year 6061 is outside");
        row("events year not a number", {"--events", "next"}, "'next' is not a Hijri year");
        row("unknown option", {"--tomorrow"}, "unknown option '--tomorrow'");
        row("unknown field", {"--format", "%q"}, "unknown format field '%q'");
        row("unknown field beyond ASCII", {"--format", "%é"}, "unknown format field '%é'");
        row("lone percent", {"--format", "50%"}, "lone %");
        // The field letter is the blank itself, so it is reported as "% ".
        row("percent before a blank", {"--format", "100% sure"}, "unknown format field '% '");
        row("two modes", {"2024-03-11", "--hijri", "1445-09-01"}, "only one of");
        row("json and format", {"--json", "--format", "%d"}, "either --format or --json");
        row("output without ics", {"-o", "x.ics"}, "goes with --ics");
        // A bad MOONLEAF_TODAY is refused like a bad date argument, with the variable named.
        row("bad fixed today", {}, "MOONLEAF_TODAY 'tomorrow' is not a date", "tomorrow");
        // The date is valid, but the correction carries it one day past 9999, which the engine's
        // range error reports.
        row("shift past 9999", {"9999-12-31", "--offset", "1"},
            "9999-12-31 corrected by 1 day(s) lies outside the calendar: INPUT RANGE ERROR!");
        // After sunset on 31 December 9999 the Hijri day would be that of 10000-01-01, beyond the
        // calendar.
        row("evening past 9999",
            {"--from-sunset", "--place", "21.4,39.8", "--at", "9999-12-31 23:00"},
            "moonleaf-date: 10000-01-01 lies outside the calendar: INPUT RANGE ERROR!");
        row("unknown method", {"--method", "lunar"},
            "the method must be calculated, umm-al-qura or civil, not 'lunar'");
        row("method missing", {"--method"}, "option --method needs a value");
        row("method twice", {"--method", "civil", "--method=civil"}, "option --method given twice");
        row("month 13 of a page", {"--month", "2024-13"}, "there is no month 13");
        row("page before 1800", {"--month", "1799-12"}, "year 1799 is outside");
        row("page by name", {"--month", "march"}, "'march' is not a month YYYY-MM");
        row("page with a day", {"--month", "2024-03-01"}, "is not a month YYYY-MM");
        row("page and a date", {"--month", "2024-03", "2024-03-11"}, "only one of");
        // A page covers a whole month, so a format for a single day is refused.
        row("page with a format", {"--month", "2024-03", "--format", "%d"},
            "--format tells one day");
        row("fasting alone", {"--fasting"}, "--fasting goes with --events or --ics");
        row("a place out of range", {"--place", "95,40"},
            "--place: latitude 95 is outside -90..90");
        row("a place by name", {"--place", "Mecca", "--from-sunset"},
            "--place: 'Mecca' is not a place");
        row("a moment without a time", {"--at", "2026-02-16"},
            "--at '2026-02-16' is not a moment YYYY-MM-DD HH:MM");
        row("a moment on no day", {"--at", "2026-02-30 10:00"}, "February 2026 has 28 days");
        row("a moment at no time", {"--at", "2026-02-16 24:00"}, "there is no time 24:00");
        row("a moment and a date", {"--at", "2026-02-16 10:00", "2026-02-16"},
            "give no other date with them");
        // --from-sunset needs a single moment and cannot go with a month page.
        row("from sunset on a page", {"--from-sunset", "--month", "2026-02"},
            "give no other date with them");
    }
    void badInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, today);
        QFETCH(QString, message);
        // Runs as a child, so the exit code and both streams are those of a real process.
        auto const run = RunProgram(arguments, today);
        QCOMPARE(run.ExitCode, ExitBadInput);
        QCOMPARE(run.Out, QString());
        // Exactly one line, prefixed with the program name and ending in a line break.
        QVERIFY2(run.Err.startsWith("moonleaf-date: ") && run.Err.endsWith('\n') &&
                     run.Err.count('\n') == 1,
                 qPrintable(run.Err));
        // The row's message only has to occur somewhere in that line, so a row can pin just the
        // part that matters.
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    }

    // Whatever stands in the settings file's place, the program answers at
    // once with no correction, in bounded memory, and leaves it as it was.
    void strangeSettingsFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "FIFO";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a device") << "link to a device";
        QTest::newRow("100 MB of line breaks") << "100 MB of line breaks";
        QTest::newRow("binary junk") << "binary junk";
    }
    void strangeSettingsFile() {
        QFETCH(QString, kind);
        // The file is written in 1 MiB blocks, HugeMiB times, giving 100 MiB in all.
        constexpr qsizetype MiB = 1024 * 1024;
        constexpr int HugeMiB = 100;
        // ru_maxrss is given in kilobytes on Linux, so the limit is 256 MiB.
        constexpr long MaxChildKiB = 256 * 1024; // a run needs a few tens of MiB
        TConfigFolder home;
        auto const path = home.SettingsPath();
        if (kind == "FIFO") {
            // A FIFO with no writer would block a plain open or read, which HangTimeoutMs below
            // catches.
            MakeFileKind(TFileKind::Fifo, home.Path(), path);
        } else if (kind == "folder") {
            MakeFileKind(TFileKind::Folder, home.Path(), path);
        } else if (kind == "link to a device") {
            MakeFileKind(TFileKind::LinkToDevice, home.Path(), path);
        } else if (kind == "binary junk") {
            // A fixed formula fills 4096 bytes, so the junk is the same on every run.
            QByteArray junk(4096, Qt::Uninitialized);
            for (qsizetype i = 0; i < junk.size(); ++i)
                junk[i] = char((i * 131 + 7) % 256);
            home.WriteSettings(junk);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray const lines(MiB, '\n');
            for (int i = 0; i < HugeMiB; ++i)
                QCOMPARE(file.write(lines), MiB);
        }
        // The file's fingerprint is taken before the run and compared after it, so the tool must
        // leave its settings unchanged.
        auto const before = Fingerprint(path);
        auto const run =
            RunProgram({}, QStringLiteral("2024-03-11"), home.Path(), {}, HangTimeoutMs);
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.ExitCode, ExitSuccess);
        QCOMPARE(run.Out,
                 "1st Ramadhan, 1445 A.H.\n11th March, 2024 C.E.\n\n** Today is Ramadhan\n");
        QCOMPARE(Fingerprint(path), before);
        // RUSAGE_CHILDREN reports the largest child waited for so far, so the limit also bounds
        // every earlier child of this test process.
        rusage children{};
        ::getrusage(RUSAGE_CHILDREN, &children);
        QVERIFY2(children.ru_maxrss < MaxChildKiB, qPrintable(QString::number(children.ru_maxrss)));
    }

    // -o replaces a regular file only, through a link if need be; anything
    // else is refused in one line, exit code 2, and stays as it was with
    // nothing left beside it.
    void outputTargets_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // empty: written
        QTest::newRow("device") << "device"
                                << "not a regular file";
        QTest::newRow("FIFO") << "FIFO"
                              << "not a regular file";
        QTest::newRow("link to a device") << "link to a device"
                                          << "not a regular file";
        QTest::newRow("folder") << "folder"
                                << "not a regular file";
        QTest::newRow("missing folder") << "missing folder"
                                        << "No such file or directory";
        QTest::newRow("unwritable folder") << "unwritable folder"
                                           << "Permission denied";
        QTest::newRow("link to a regular file") << "link to a regular file" << QString();
    }
    void outputTargets() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir temporary;
        // Open to the user nobody, who runs the program where the superuser
        // would write anyway; the file is inside a folder of its own.
        QVERIFY(QFile::setPermissions(temporary.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadOther |
                                                            QFile::ExeOther));
        auto const folder = temporary.filePath("out");
        QVERIFY(QDir().mkdir(folder));
        // MakeFileKind places each kind at this path; for a device it returns the path to use
        // instead.
        auto path = folder + "/holy.ics";
        if (kind == "device")
            path = MakeFileKind(TFileKind::Device, folder, path);
        else if (kind == "FIFO")
            MakeFileKind(TFileKind::Fifo, folder, path);
        else if (kind == "link to a device")
            MakeFileKind(TFileKind::LinkToDevice, folder, path);
        else if (kind == "folder")
            MakeFileKind(TFileKind::Folder, folder, path);
        else if (kind == "missing folder")
            path = folder + "/missing/holy.ics";
        else if (kind == "link to a regular file")
            MakeFileKind(TFileKind::LinkToRegular, folder, path, "old");
        else
            MakeFileKind(TFileKind::Regular, folder, path, "old");
        auto const before = Fingerprint(path);
        // System is included so that FIFOs, devices and dangling links count as entries; any
        // temporary file left beside the target would change the list.
        auto const entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                    QDir::Hidden | QDir::System);
        auto const unwritable = kind == "unwritable folder";
        // The write permission is removed only now, after the listing, so the listing itself still
        // works.
        if (unwritable)
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        // Only the unwritable row runs as nobody, because the superuser would write into a
        // read-only folder anyway.
        auto const run =
            RunProgram({"--ics", "1446", "-o", path}, {}, {}, {}, HangTimeoutMs, unwritable);
        // The owner's rights are restored before the first QCOMPARE, so QTemporaryDir can still
        // remove the folder if a comparison returns early.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(run.Out, QString());
        // The folder's entries are compared with the list taken before, both on success and on
        // refusal.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                        QDir::System),
                 entries);
        if (reason.isEmpty()) {
            QCOMPARE(run.Err, QString());
            QCOMPARE(run.ExitCode, ExitSuccess);
            // The link is still a link: the file it points to was written through it, and the link
            // was not replaced by a regular file.
            QVERIFY(QFileInfo(path).isSymLink());
            QList<TIcsEvent> events;
            auto const error = ReadIcs(path, events);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            return;
        }
        // The message quotes the path and the reason, which is the system's error text for the
        // missing and unwritable folders.
        QCOMPARE(run.Err, "moonleaf-date: cannot write '" + path + "': " + reason + "\n");
        QCOMPARE(run.ExitCode, ExitBadInput);
        // On refusal the target must be exactly as it was before the run.
        QCOMPARE(Fingerprint(path), before);
    }

    // A full disk on standard output is a failure, not a silent success,
    // whatever was asked for.
    void fullOutputFails_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("events") << QStringList{"--events", "1446"};
        QTest::newRow("help") << QStringList{"--help"};
        QTest::newRow("version") << QStringList{"--version"};
    }
    void fullOutputFails() {
        QFETCH(QStringList, arguments);
        // On Linux, /dev/full fails every write with "no space left on device"; where it does not
        // exist, the test is skipped.
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full here");
        // stdout is sent to the full device, so only the final write or flush can report the
        // failure.
        auto const run = RunProgram(arguments, {}, {}, "/dev/full");
        // Even --help and --version, which always succeed otherwise, must end with ExitBadInput.
        QCOMPARE(run.ExitCode, ExitBadInput);
        QCOMPARE(run.Err, "moonleaf-date: cannot write the output\n");
    }

    // A file name that is not UTF-8 cannot pass through the toolkit's file
    // names unchanged: refused, rather than another file written.
    void outputNameOutsideTheEncoding() {
        QTemporaryDir temporary;
        std::ostringstream out;
        std::ostringstream err;
        // The last name byte does not form UTF-8 on its own, so a conversion to a Unicode file
        // name cannot bring back the same bytes.
        auto const path = temporary.path().toStdString() + "/caf\xE9.ics";
        // In process, the raw bytes reach RunMoonleafDate without any process-argument handling in
        // between.
        QCOMPARE(RunMoonleafDate({"--ics", "1446", "-o", path}, out, err), ExitBadInput);
        QVERIFY2(QString::fromStdString(err.str()).endsWith(
                     "the file name is not valid in the system's encoding\n"),
                 err.str().c_str());
        // The folder stays empty: the tool refuses instead of writing under a changed name.
        QVERIFY(QDir(temporary.path()).isEmpty());
    }

    // At the ends of the years, with every correction: an answer or a
    // refusal of the input, never a fault of the program's own. A day that
    // the correction carries past 9999 has a null Hijri date in the JSON.
    void edgesOfTheRange() {
        // Every combination of these runs at the calendar's edges with every accepted correction.
        for (int offset = -MaxHijriOffset; offset <= MaxHijriOffset; ++offset) {
            for (auto const& arguments : {QStringList{"--month", "9999-12", "--json"},
                                          {"--month", "9999-12"},
                                          {"--month", "1800-01", "--json"},
                                          {"--events", "6060", "--json"},
                                          {"--events", "1215"},
                                          {"--ics", "6060"},
                                          {"9999-12-31"},
                                          {"1800-01-01"}}) {
                auto const run =
                    RunInProcess(arguments + QStringList{"--offset", QString::number(offset)});
                // The failure text names the arguments, the correction and stderr, so a failing
                // combination can be told apart.
                auto const said =
                    arguments.join(' ') + " " + QString::number(offset) + ": " + run.Err;
                // An exit code other than these two, including -1 from a crash, would be a fault
                // of the program rather than a refusal of the input.
                QVERIFY2(run.ExitCode == ExitSuccess || run.ExitCode == ExitBadInput,
                         qPrintable(said));
                // A successful --json run must still produce one parseable object, even when some
                // of its dates fall outside the calendar.
                if (run.ExitCode == ExitSuccess && arguments.contains("--json"))
                    QVERIFY2(QJsonDocument::fromJson(run.Out.toUtf8()).isObject(),
                             qPrintable(said));
            }
        }
        // +2 shows each Gregorian day's Hijri date two days on, so 30 and 31 December 9999 would
        // need days after 9999.
        auto const page = QJsonDocument::fromJson(
            RunInProcess({"--month", "9999-12", "--json", "--offset", "2"}).Out.toUtf8());
        auto const days = page["days"].toArray();
        QCOMPARE(days.size(), 31);
        // +2 carries the last two days out.
        QCOMPARE(days[28]["hijri"].type(), QJsonValue::String);
        QCOMPARE(days[29]["hijri"].type(), QJsonValue::Null);
        QCOMPARE(days[30]["hijri"].type(), QJsonValue::Null);
        // A day without a Hijri date also has a null event, not a missing or empty one.
        QCOMPARE(days[30]["event"].type(), QJsonValue::Null);
    }

    // Umm al-Qura outside its years: the lists that other programs read
    // stay as they are, and the note that the calculated calendar stood in
    // comes on standard error.
    void lentYearsAreSaid_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("lent");
        // 1299 lies just before the years Umm al-Qura covers.
        QTest::newRow("events before its years") << QStringList{"--events", "1299"} << true;
        QTest::newRow("calendar file before its years") << QStringList{"--ics", "1299"} << true;
        // 1601 lies just after them, and the .ics path reports it the same way as the listing
        // does.
        QTest::newRow("calendar file after its years") << QStringList{"--ics", "1601"} << true;
        // 1300, the first covered year, produces no note.
        QTest::newRow("events in its years") << QStringList{"--events", "1300"} << false;
    }
    void lentYearsAreSaid() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, lent);
        // Runs in process with the method on the command line, so only the year decides whether
        // the calculated calendar stands in.
        auto const run = RunInProcess(arguments + QStringList{"--method", "umm-al-qura"});
        QCOMPARE(run.ExitCode, ExitSuccess);
        QVERIFY(!run.Out.isEmpty());
        // For these listings the note goes to stderr, leaving the stdout that other programs parse
        // unchanged.
        QCOMPARE(run.Err, lent ? "moonleaf-date: Umm al-Qura covers 1300..1600 A.H.: the "
                                 "calculated calendar is shown\n"
                               : "");
    }
};

// Expands to a main() that runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestMoonleafDate)
#include "test_MoonleafDate.moc"
