/*
 * Checks the functions that write and remove a login start entry in the autostart folder. It
 * covers how a command becomes the Exec value, what the written file holds, and which
 * session-settings marks in an old entry survive a rewrite. It also covers how write and remove
 * report failure and which names are refused. Paths are compared against ConfigHome, and init
 * removes the autostart folder before every test function, so no test sees another's entry.
 */
#include "ConfigFolder.h"
#include "core/StartupEntry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

class TestStartupEntry : public QObject {
    Q_OBJECT

private:
    TConfigFolder ConfigHome;

private slots:
    // Runs once before all test functions; the path comparison in writeCreatesValidEntry shows
    // entries then resolve under ConfigHome's folder.
    void initTestCase() { ConfigHome.Use(); }

    // Runs before each test function, so each starts with no autostart folder and no entry left
    // over from an earlier one.
    void init() { QDir(AutostartFolder()).removeRecursively(); }

    void execValue_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain path") << "/usr/bin/moonleaf"
                                    << "/usr/bin/moonleaf";
        QTest::newRow("blank in the folder") << "/home/ann/My Apps/moonleaf"
                                             << "\"/home/ann/My Apps/moonleaf\"";
        // Inside the quotes, each of ", $ and ` gets a backslash, and string escaping in the
        // desktop file format doubles that backslash, so the file shows two before each.
        QTest::newRow("quote, dollar and backtick") << "/opt/a\"b$c`d/moonleaf"
                                                    << "\"/opt/a\\\\\"b\\\\$c\\\\`d/moonleaf\"";
        // A backslash is escaped inside the quotes (two), and string escaping doubles each of
        // those again, giving four in the file.
        QTest::newRow("backslash takes four") << "/opt/a\\b/m"
                                              << "\"/opt/a\\\\\\\\b/m\"";
        // A percent sign is doubled so it is not read as a field code; it alone does not make the
        // value quoted.
        QTest::newRow("percent doubled") << "/opt/100%/m"
                                         << "/opt/100%%/m";
    }

    void execValue() {
        QFETCH(QString, command);
        QFETCH(QString, exec);
        QCOMPARE(DesktopExecValue(command), exec);
    }

    void writeCreatesValidEntry() {
        auto const command = QStringLiteral("/home/ann/My Apps/moonleaf");
        QVERIFY(WriteStartupEntry("Moonleaf", command));
        auto const path = ConfigHome.FilePath("autostart/Moonleaf.desktop");
        QCOMPARE(StartupEntryPath("Moonleaf"), path);
        auto const entry = ReadAll(path);
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QVERIFY(entry.contains("\nType=Application\n"));
        QVERIFY(entry.contains("\nName=Moonleaf\n"));
        QVERIFY(entry.contains("\nExec=\"/home/ann/My Apps/moonleaf\"\n"));
        // TryExec holds the raw path, with no quotes or escapes, unlike Exec.
        QVERIFY(entry.contains("\nTryExec=/home/ann/My Apps/moonleaf\n"));

        auto const validator = QStandardPaths::findExecutable("desktop-file-validate");
        // The content checks above have already run when the validator is missing.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QProcess process;
        process.start(validator, {path});
        QVERIFY(process.waitForFinished());
        // Both a zero exit code and empty standard output are required, so anything the validator
        // prints fails the test; standard error becomes the failure message.
        QVERIFY2(process.exitCode() == 0 && process.readAllStandardOutput().trimmed().isEmpty(),
                 qPrintable(QString::fromUtf8(process.readAllStandardError())));
    }

    void writeReplacesOldEntry() {
        QVERIFY(WriteStartupEntry("Moonleaf", "/old/moonleaf"));
        QVERIFY(WriteStartupEntry("Moonleaf", "/new/moonleaf"));
        auto const entry = ReadAll(StartupEntryPath("Moonleaf"));
        QVERIFY(entry.contains("\nExec=/new/moonleaf\n"));
        QVERIFY(!entry.contains("/old/"));
    }

    // A login start turned off in the desktop's session settings, which
    // mark the entry rather than delete it, stays off through the saves
    // that write the entry again; an entry without the marks starts.
    void desktopSwitchOffIsKept_data() {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QStringList>("kept");
        // Hidden=true is carried over and comes after the usual X-GNOME-Autostart-enabled=true
        // line.
        QTest::newRow("Hidden") << QByteArray("[Desktop Entry]\nExec=/old/moonleaf\nHidden=true\n")
                                << QStringList{"X-GNOME-Autostart-enabled=true", "Hidden=true"};
        // Blanks around the equals sign are accepted and dropped when written, and a false switch
        // takes the place of the usual true line.
        QTest::newRow("GNOME's switch, spaced")
            << QByteArray("[Desktop Entry]\nX-GNOME-Autostart-enabled = false\n")
            << QStringList{"X-GNOME-Autostart-enabled=false"};
        QTest::newRow("marks in another group count for nothing")
            << QByteArray("[Desktop Entry]\nExec=x\n[Desktop Action a]\nHidden=true\n")
            << QStringList{"X-GNOME-Autostart-enabled=true"};
        QTest::newRow("Hidden=false") << QByteArray("[Desktop Entry]\nHidden=false\n")
                                      << QStringList{"X-GNOME-Autostart-enabled=true"};
    }
    void desktopSwitchOffIsKept() {
        QFETCH(QByteArray, old);
        QFETCH(QStringList, kept);
        QVERIFY(QDir().mkpath(AutostartFolder()));
        QFile file(StartupEntryPath("Moonleaf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        QVERIFY(WriteStartupEntry("Moonleaf", "/new/moonleaf"));
        auto const entry = ReadAll(StartupEntryPath("Moonleaf"));
        QVERIFY(entry.contains("\nExec=/new/moonleaf\n"));
        QStringList marks;
        // Collects only the mark lines, in file order, so the comparison checks both which marks
        // exist and their order.
        for (auto const& line : entry.split('\n'))
            if (line.startsWith("Hidden") || line.startsWith("X-GNOME-Autostart-enabled"))
                marks << QString::fromUtf8(line);
        QCOMPARE(marks, kept);
    }

    void removeDeletesEntry() {
        QVERIFY(WriteStartupEntry("Moonleaf", "/usr/bin/moonleaf"));
        QVERIFY(RemoveStartupEntry("Moonleaf"));
        QVERIFY(!QFile::exists(StartupEntryPath("Moonleaf")));
        // Missing entry, then missing folder: nothing to do, no failure.
        QVERIFY(RemoveStartupEntry("Moonleaf"));
        QVERIFY(QDir(AutostartFolder()).removeRecursively());
        QVERIFY(RemoveStartupEntry("Moonleaf"));
        // A removal with nothing to delete must not create the autostart folder.
        QVERIFY(!QDir(AutostartFolder()).exists());
    }

    void failuresAreReported() {
        // A file where the autostart folder should be: no entry can be made,
        // whatever the user's rights.
        QFile blocker(AutostartFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!WriteStartupEntry("Moonleaf", "/usr/bin/moonleaf"));
        QVERIFY(blocker.remove());

        // An entry that cannot be deleted (a folder in its place).
        QVERIFY(QDir().mkpath(StartupEntryPath("Moonleaf") + "/inside"));
        // A non-empty directory sits at the entry's path and cannot be deleted as a file, so
        // RemoveStartupEntry has to return false.
        QVERIFY(!RemoveStartupEntry("Moonleaf"));
    }

    void namesThatLeaveTheFolderAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("path") << "../Moonleaf";
        QTest::newRow("dot dot") << "..";
    }

    void namesThatLeaveTheFolderAreRefused() {
        QFETCH(QString, name);
        QVERIFY(StartupEntryPath(name).isEmpty());
        QVERIFY(!WriteStartupEntry(name, "/usr/bin/moonleaf"));
        // "../Moonleaf" would land as Moonleaf.desktop in ConfigHome's folder, one level above
        // autostart; its absence shows nothing was written there.
        QVERIFY(!QFile::exists(ConfigHome.FilePath("Moonleaf.desktop")));
    }
};

QTEST_APPLESS_MAIN(TestStartupEntry)
#include "test_StartupEntry.moc"
