/*
 * Tests that the settings record loads from and saves to its INI file by fixed rules. A load reads
 * five values from two sections, checks their ranges and never writes anything. A save changes
 * only its own keys, keeps the rest of a hand-written file, then adds or removes the start-up
 * entry to follow Maximise. The config folder is put in use once for the run, and each test starts
 * with no settings file and no autostart folder. A message-dialog hook records every dialog and
 * answers OK. Helpers make writes fail, loads block, and files huge or random.
 */
#include "ConfigFolder.h"
#include "FileKinds.h"
#include "core/IniFile.h"
#include "core/StartupEntry.h"
#include "settings/Settings.h"
#include "widgets/DlgMsg.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// One dialog as the hook records it: window title, heading and message text, in that order.
struct TShownMessage {
    QString Caption;
    QString Heading;
    QString Text;
};

// The record a load must give when the file holds nothing usable.
TSettings Defaults() {
    TSettings s;
    DefaultSettings(s);
    return s;
}

// The five values are taken in the order the braces of TSettings take them, so the arguments must
// keep that order.
TSettings Make(bool Maximise, bool NewsOnStart, int32_t HijriOffSet, uint8_t ColorScheme,
               uint8_t ColorWordHL) {
    return TSettings{Maximise, NewsOnStart, HijriOffSet, ColorScheme, ColorWordHL};
}

// Makes every write beyond Bytes fail, as a full disk does, for root too.
class TFileSizeLimit {
public:
    // The old limits are saved so the destructor can put them back. SIGXFSZ is ignored first: a
    // write past the limit then fails with EFBIG ("File too large") and does not kill the process.
    // Only the soft limit is lowered, so a process without privileges can restore it.
    explicit TFileSizeLimit(rlim_t Bytes) {
        getrlimit(RLIMIT_FSIZE, &Saved);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Saved;
        limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored before the handler, so no write can meet the low limit while SIGXFSZ
    // is no longer ignored.
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, OldHandler);
    }

private:
    // The limits as they stood before the constructor, restored whole by the destructor.
    rlimit Saved{};
    // The SIGXFSZ handler in force before, put back by the destructor.
    void (*OldHandler)(int) = nullptr;
};

// A load that blocks (a FIFO waiting for a writer) ends the test run here
// instead of at the test driver's time-out.
class TWatchdog {
public:
    // SIGALRM's default action ends the process. A process has one alarm, so a later alarm()
    // replaces this one, and alarm(0) in the destructor cancels it.
    explicit TWatchdog(unsigned Seconds) { ::alarm(Seconds); }
    ~TWatchdog() { ::alarm(0); }
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;
};

// The process's peak resident memory so far, in KiB.
long PeakMemoryKiB() {
    // ru_maxrss only grows. The difference of two readings is the growth above the earlier peak,
    // and it is zero while use stays below that peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Count line breaks, written a mebibyte at a time so that making the file
// does not raise the test's own peak memory.
void WriteLineBreaks(const QString& Path, int MiB) {
    // A 100 MiB file takes 100 writes of this one buffer.
    constexpr qsizetype Chunk = 1024 * 1024;
    QFile file(Path);
    // A failing QVERIFY or QCOMPARE returns only from this helper; the calling test carries on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray const lines(Chunk, '\n');
    for (int i = 0; i < MiB; ++i)
        QCOMPARE(file.write(lines), Chunk);
}

// The fixed seed gives the same bytes on each call. The "saved" case relies on this when it
// compares the file's start with a second call.
QByteArray BinaryJunk(qsizetype Size) {
    QRandomGenerator random(20); // the same junk on every run
    QByteArray junk(Size, Qt::Uninitialized);
    for (auto& byte : junk)
        byte = char(random.bounded(256));
    return junk;
}

} // namespace

// These let the data columns and QFETCH carry the two types.
Q_DECLARE_METATYPE(TSettings)
Q_DECLARE_METATYPE(TSettingsSaveStatus)

class TestSettings : public QObject {
    Q_OBJECT

private:
    // Put in use once for the whole run by initTestCase.
    TConfigFolder ConfigHome;
    // Filled by the dialog hook and cleared before each test, so its size counts the dialogs one
    // test showed.
    QList<TShownMessage> Shown;

    // Hidden and system entries are listed too, so a leftover temporary file or a FIFO changes the
    // list.
    QStringList Entries() const {
        return QDir(ConfigHome.Path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

private slots:
    // Use() comes before any test touches the settings path. Because the hook answers mrOk, no
    // dialog waits for a user.
    void initTestCase() {
        ConfigHome.Use();
        SetMsgDlgHook([this](TfrmMsgDlg& Dialog) {
            Shown.append(
                {Dialog.windowTitle(), Dialog.lblHeading->text(), Dialog.lblMessage->text()});
            return mrOk;
        });
    }

    // Earlier rows leave the settings path as a file or a folder, and the autostart path as a file
    // or a folder. Each form is removed here. rmdir only takes an empty folder.
    void init() {
        Shown.clear();
        QFile::remove(ConfigHome.SettingsPath());
        QDir().rmdir(ConfigHome.SettingsPath());
        QFile(ConfigHome.FilePath("autostart")).remove();
        QDir(ConfigHome.FilePath("autostart")).removeRecursively();
    }

    // The file contents in this table are written byte for byte; the expected values are whole
    // records.
    void load_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<TSettings>("expected");
        auto const d = Defaults();
        // With no file the load gives Maximise and NewsOnStart true, HijriOffSet 0, ColorScheme 0
        // and ColorWordHL 1.
        QTest::newRow("no file") << QByteArray() << Make(true, true, 0, 0, 1);
        QTest::newRow("all five") << QByteArray(
                                         "[General]\nMaximise=0\nNewsOnStart=0\nHijriOffSet=-1\n"
                                         "[ColorScheme]\nColorScheme=4\nColorWordHL=2\n")
                                  << Make(false, false, -1, 4, 2);
        // These rows bound the accepted range: -2 is taken, but 3 and -5 leave the default.
        QTest::newRow("HijriOffSet 3 is out of range")
            << QByteArray("[General]\nHijriOffSet=3\n") << d;
        QTest::newRow("HijriOffSet -5 is out of range")
            << QByteArray("[General]\nHijriOffSet=-5\n") << d;
        QTest::newRow("HijriOffSet -2")
            << QByteArray("[General]\nHijriOffSet=-2\n") << Make(true, true, -2, 0, 1);
        // The value "0x2" is read as hexadecimal 2.
        QTest::newRow("HijriOffSet 0x2")
            << QByteArray("[General]\nHijriOffSet=0x2\n") << Make(true, true, 2, 0, 1);
        // A non-zero number counts as true, while a word such as "yes" is ignored and the default
        // stays.
        QTest::newRow("Maximise 2 is true")
            << QByteArray("[General]\nMaximise=2\nNewsOnStart=0\n") << Make(true, false, 0, 0, 1);
        QTest::newRow("Maximise yes gives the default")
            << QByteArray("[General]\nMaximise=yes\n") << d;
        // Both values are cut to a byte: 257 is 256 + 1, giving 1, and -1 gives 255.
        QTest::newRow("ColorScheme 257 keeps the low byte")
            << QByteArray("[ColorScheme]\nColorScheme=257\nColorWordHL=-1\n")
            << Make(true, true, 0, 1, 255);
        QTest::newRow("ColorScheme 9 is kept")
            << QByteArray("[ColorScheme]\nColorScheme=9\n") << Make(true, true, 0, 9, 1);
        // Section and key names match in any letter case. Blanks and tabs around '=' and after the
        // value are dropped.
        QTest::newRow("other letter case, blanks around '='")
            << QByteArray("[GENERAL]\nmaximise = 0\n  hijrioffset\t=\t1 \n[colorscheme]\n"
                          "COLORSCHEME =5\n")
            << Make(false, true, 1, 5, 1);
        QTest::newRow("CR LF lines")
            << QByteArray("[General]\r\nMaximise=0\r\nHijriOffSet=-2\r\n[ColorScheme]\r\n"
                          "ColorWordHL=3\r\n")
            << Make(false, true, -2, 0, 3);
        // A key counts only in its own section, so both keys here are ignored.
        QTest::newRow("keys in the wrong section are not seen")
            << QByteArray("[ColorScheme]\nMaximise=0\n[General]\nColorScheme=3\n") << d;
    }

    void load() {
        QFETCH(QByteArray, content);
        QFETCH(TSettings, expected);
        if (!content.isEmpty())
            ConfigHome.WriteSettings(content);
        // Each field starts off its expected value, so a field the load fails to set shows as a
        // mismatch.
        Settings = Make(false, false, 9, 99, 99);
        LoadSettings();
        QCOMPARE(Settings, expected);
        // Loading writes nothing: no new file, no start-up entry.
        QCOMPARE(QFile::exists(ConfigHome.SettingsPath()), !content.isEmpty());
        QVERIFY(!QFile::exists(ConfigHome.EntryPath()));
        QVERIFY(Shown.isEmpty());
    }

    // With no file, the save writes both sections in a fixed key order. A second save rewrites the
    // same layout with the new values, including the edge values -2 and 255.
    void saveFreshFile() {
        Settings = Defaults();
        SaveSettings();
        QCOMPARE(ConfigHome.ReadSettings(), QByteArray("[General]\nMaximise=1\nNewsOnStart=1\n"
                                                       "HijriOffSet=0\n[ColorScheme]\n"
                                                       "ColorScheme=0\nColorWordHL=1\n"));
        Settings = Make(false, true, -2, 255, 0);
        SaveSettings();
        QCOMPARE(ConfigHome.ReadSettings(), QByteArray("[General]\nMaximise=0\nNewsOnStart=1\n"
                                                       "HijriOffSet=-2\n[ColorScheme]\n"
                                                       "ColorScheme=255\nColorWordHL=0\n"));
        LoadSettings();
        QCOMPARE(Settings, Make(false, true, -2, 255, 0));
    }

    // Only the values of the five keys change, where they stand. Comments, the other section, the
    // blank line, the unknown key, CR LF endings, key order, letter case and the blanks around '='
    // all stay.
    void saveKeepsHandWrittenFile() {
        ConfigHome.WriteSettings("; my settings\r\n"
                                 "[Window]\r\n"
                                 "Left=10\r\n"
                                 "\r\n"
                                 "[general]\r\n"
                                 "HijriOffSet = 1\r\n"
                                 "Unknown=keep me\r\n"
                                 "maximise=0\r\n"
                                 "NewsOnStart=0\r\n"
                                 "[ColorScheme]\r\n"
                                 "ColorWordHL=4\r\n"
                                 "ColorScheme=2\r\n"
                                 "; the end\r\n");
        // Maximise is already 0 in the file, so its line comes back unchanged.
        Settings = Make(false, true, -1, 5, 3);
        SaveSettings();
        QCOMPARE(ConfigHome.ReadSettings(), QByteArray("; my settings\r\n"
                                                       "[Window]\r\n"
                                                       "Left=10\r\n"
                                                       "\r\n"
                                                       "[general]\r\n"
                                                       "HijriOffSet = -1\r\n"
                                                       "Unknown=keep me\r\n"
                                                       "maximise=0\r\n"
                                                       "NewsOnStart=1\r\n"
                                                       "[ColorScheme]\r\n"
                                                       "ColorWordHL=3\r\n"
                                                       "ColorScheme=5\r\n"
                                                       "; the end\r\n"));
    }

    // The entry's Exec line holds the start-up command, quoted for a desktop entry. The command is
    // the program's folder joined to its file name.
    void saveFollowsMaximiseWithStartupEntry() {
        Settings = Defaults();
        SaveSettings();
        auto const entry = ReadAll(ConfigHome.EntryPath());
        QVERIFY(entry.contains("\nExec=" + DesktopExecValue(StartUpCommand()).toUtf8() + "\n"));
        QCOMPARE(StartUpCommand(),
                 QCoreApplication::applicationDirPath() + "/" +
                     QFileInfo(QCoreApplication::applicationFilePath()).fileName());

        // Clearing Maximise deletes the entry. A second save with no entry to delete is silent.
        Settings.Maximise = false;
        SaveSettings();
        QVERIFY(!QFile::exists(ConfigHome.EntryPath()));
        SaveSettings();
        QVERIFY(!QFile::exists(ConfigHome.EntryPath()));
        QVERIFY(Shown.isEmpty());

        // A save that changes only NewsOnStart brings the entry back too.
        Settings.Maximise = true;
        SaveSettings();
        Settings.NewsOnStart = false;
        // The entry is deleted on disk only, so the save has to notice that it is missing.
        QFile::remove(ConfigHome.EntryPath());
        SaveSettings();
        QVERIFY(QFile::exists(ConfigHome.EntryPath()));
        QVERIFY(Shown.isEmpty());
    }

    void failedWriteKeepsOldFile_data() {
        QTest::addColumn<QString>("failure");
        // The texts are the system's error strings for EFBIG and EACCES.
        QTest::addColumn<QString>("reason"); // the system's, said to the user
        QTest::newRow("disk full") << "disk full"
                                   << "File too large";
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "Permission denied";
    }

    void failedWriteKeepsOldFile() {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        // Large enough that a half-written copy could not pass for it.
        QByteArray old = "[General]\nMaximise=0\n[Notes]\n";
        for (int i = 0; i < 200; ++i)
            old += "Line" + QByteArray::number(i) + "=some text that must survive\n";
        ConfigHome.WriteSettings(old);
        // Every value differs from the old file, so a partial write would show.
        Settings = Make(true, false, 2, 3, 4);

        QString message;
        auto const save = [&] {
            try {
                SaveSettings();
            } catch (const std::runtime_error& e) {
                message = QString::fromStdString(e.what());
            }
        };
        if (failure == "disk full") {
            // The new file's text is longer than 64 bytes, so its write fails partway.
            TFileSizeLimit const limit(64);
            save();
        } else {
            // The superuser ignores folder permissions, so this row cannot fail there.
            if (geteuid() == 0)
                QSKIP("folder permissions do not bind the superuser");
            // Only the folder loses its write bit, and the old file stays writable. The expected
            // "Permission denied" shows that a save must add an entry to the folder rather than
            // write the file in place.
            QVERIFY(QFile::setPermissions(ConfigHome.Path(), QFile::ReadOwner | QFile::ExeOwner));
            save();
            // Write access is restored before the checks, so a failing check does not leave later
            // tests with a read-only folder.
            QFile::setPermissions(ConfigHome.Path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The error thrown names the file and ends with the system's reason.
        QCOMPARE(message, "Unable to write to " + ConfigHome.SettingsPath() + ": " + reason);
        QCOMPARE(ConfigHome.ReadSettings(), old);
        // No temporary file left behind, and the start-up step was skipped.
        QCOMPARE(QDir(ConfigHome.Path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Moonleaf.ini"});
        QVERIFY(!QFile::exists(ConfigHome.EntryPath()));
        QVERIFY(Shown.isEmpty());
    }

    // Whatever stands in the settings file's place, the program starts at
    // once with the defaults, in bounded memory, and leaves it as it was; a
    // save refuses what is not a regular file and what was not read whole.
    void strangeSettingsFile_data() {
        QTest::addColumn<QString>("kind");
        // "refused" throws; "told once" shows one dialog and no more on later saves; "saved"
        // writes normally.
        QTest::addColumn<QString>("save"); // "refused", "told once" or "saved"
        QTest::newRow("FIFO") << "FIFO"
                              << "refused";
        QTest::newRow("folder") << "folder"
                                << "refused";
        QTest::newRow("link to a device") << "link to a device"
                                          << "refused";
        QTest::newRow("100 MB of line breaks") << "100 MB of line breaks"
                                               << "told once";
        QTest::newRow("binary junk") << "binary junk"
                                     << "saved";
    }

    void strangeSettingsFile() {
        QFETCH(QString, kind);
        QFETCH(QString, save);
        constexpr int HugeMiB = 100;
        constexpr qsizetype JunkBytes = 4096;
        constexpr qint64 StartMs = 1000;
        constexpr long MaxGrowthKiB = 32 * 1024; // the whole bounded read is 64 KiB
        auto const path = ConfigHome.SettingsPath();
        if (kind == "FIFO")
            MakeFileKind(TFileKind::Fifo, ConfigHome.Path(), path);
        else if (kind == "folder")
            MakeFileKind(TFileKind::Folder, ConfigHome.Path(), path);
        else if (kind == "link to a device")
            MakeFileKind(TFileKind::LinkToDevice, ConfigHome.Path(), path);
        else if (kind == "binary junk")
            ConfigHome.WriteSettings(BinaryJunk(JunkBytes));
        else
            WriteLineBreaks(path, HugeMiB);
        // Taken before the load, to show that the load leaves the file as it found it.
        auto const before = Fingerprint(path);

        auto const peakBefore = PeakMemoryKiB();
        QElapsedTimer timer;
        timer.start();
        {
            TWatchdog const watchdog(10);
            // These values are off the defaults, so a load that gave up without resetting them
            // would fail the check.
            Settings = Make(false, false, 9, 99, 99);
            LoadSettings();
        }
        QVERIFY2(timer.elapsed() < StartMs, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(PeakMemoryKiB() - peakBefore < MaxGrowthKiB,
                 qPrintable(QString::number(PeakMemoryKiB() - peakBefore)));
        QCOMPARE(Settings, Defaults());
        QCOMPARE(Fingerprint(path), before);

        // Taken before the save, to show that a refused save creates nothing in the folder.
        auto const entries = Entries();
        Settings = Make(false, true, 1, 2, 3);
        QString message;
        auto const saveOnce = [&] {
            try {
                SaveSettings();
            } catch (const std::runtime_error& e) {
                message = QString::fromStdString(e.what());
            }
        };
        saveOnce();
        // The junk is a regular file of 4096 bytes, under the bound, so the save keeps it at the
        // start of the file and a load then finds the saved values.
        if (save == "saved") {
            QVERIFY(message.isEmpty());
            QVERIFY(ConfigHome.ReadSettings().startsWith(BinaryJunk(JunkBytes)));
            LoadSettings();
            QCOMPARE(Settings, Make(false, true, 1, 2, 3));
            return;
        }
        // A path that is not a regular file makes the save throw, and no dialog is shown.
        if (save == "refused") {
            QCOMPARE(message, "Unable to write to " + path + ": not a regular file");
            QVERIFY(Shown.isEmpty());
        } else {
            QVERIFY(message.isEmpty());
            QCOMPARE(Shown.size(), 1);
            QCOMPARE(Shown[0].Heading, "Settings Not Saved!");
            QVERIFY(Shown[0].Text.startsWith(path + " holds more than 64 KiB."));
            saveOnce();
            QVERIFY(message.isEmpty());
            QCOMPARE(Shown.size(), 1);
        }
        // Whichever way the save stops, the file, the entry and the folder listing are as before.
        QCOMPARE(Fingerprint(path), before);
        QVERIFY(!QFile::exists(ConfigHome.EntryPath()));
        QCOMPARE(Entries(), entries);
    }

    // Of a file over the bound only whole lines count: a value cut at the
    // bound is not read as a shorter one (12 as 1).
    void tooLargeFileReadsWholeLines() {
        QByteArray const head = "[General]\nHijriOffSet=-2\n[ColorScheme]\n;";
        QByteArray const cutLine = "ColorScheme=12\n";
        // The header is 40 bytes and cutLine is 15. The padding is MaxIniFileBytes - 54, so the
        // comment line ends at MaxIniFileBytes - 13. The first 13 bytes of cutLine,
        // "ColorScheme=1", then end exactly at the bound, with "2\n" past it.
        auto const padding = MaxIniFileBytes - 1 - head.size() - (cutLine.size() - 2);
        ConfigHome.WriteSettings(head + QByteArray(padding, 'x') + '\n' + cutLine +
                                 "ColorWordHL=5\n");
        LoadSettings();
        // HijriOffSet comes from a whole line. The cut ColorScheme line and the ColorWordHL line
        // past the bound are both ignored, so those keep their defaults.
        QCOMPARE(Settings, Make(true, true, -2, 0, 1));
    }

    void startupEntryFailureIsShown_data() {
        QTest::addColumn<bool>("maximise");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<TSettingsSaveStatus>("status");
        // The heading names the direction that failed, and the status is what WriteSettings
        // returns for it.
        QTest::newRow("enable") << true << "Cannot Enable Windows StartUp!"
                                << TSettingsSaveStatus::StartUpNotEnabled;
        QTest::newRow("disable") << false << "Cannot Disable Windows StartUp!"
                                 << TSettingsSaveStatus::StartUpNotDisabled;
    }

    void startupEntryFailureIsShown() {
        QFETCH(bool, maximise);
        QFETCH(QString, heading);
        QFETCH(TSettingsSaveStatus, status);
        // A file at the autostart path means the entry's folder cannot be made; a non-empty folder
        // at the entry path cannot be removed as a file.
        if (maximise) {
            // A file in place of the autostart folder: no entry can be made.
            WriteAll(ConfigHome.FilePath("autostart"), "not a folder");
        } else {
            // A folder in place of the entry: it cannot be deleted.
            QVERIFY(QDir().mkpath(ConfigHome.EntryPath() + "/inside"));
        }
        Settings = Defaults();
        Settings.Maximise = maximise;
        // A failure of the start-up step shows a dialog and does not throw.
        SaveSettings();

        QCOMPARE(Shown.size(), 1);
        QCOMPARE(Shown[0].Caption, " Error!");
        QCOMPARE(Shown[0].Heading, heading);
        QCOMPARE(
            Shown[0].Text,
            "Unable to update the Registry!\r\n\r\nPlease ensure you have sufficient privileges.");
        // The settings file was written before the start-up step.
        LoadSettings();
        QCOMPARE(Settings.Maximise, maximise);

        // The file layer only reports; the message is the caller's.
        QCOMPARE(WriteSettings(), status);
        QCOMPARE(Shown.size(), 1);
    }
};

// QTEST_MAIN builds a QApplication, which the dialogs need.
QTEST_MAIN(TestSettings)
#include "test_Settings.moc"
