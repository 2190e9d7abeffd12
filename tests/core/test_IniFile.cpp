/*
 * Tests INI reading and writing at two levels: TIniText parses and edits text held in memory, and
 * the profile functions GetPrivateProfileString and WritePrivateProfileString resolve a bare file
 * name such as "read.ini" inside the configuration folder. Most tests are data-driven: a _data
 * slot adds rows, and its partner slot fetches one row per run. initTestCase must run first so
 * that bare names land in the test's own TConfigFolder. Tests that move the configuration folder
 * with SetConfigHome put it back to ConfigHome.Path() so that later tests still write there.
 */
#include "ConfigFolder.h"
#include "core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

class TestIniFile : public QObject {
    Q_OBJECT

private:
    // Holds the folder the profile functions use once Use() is called; FilePath gives the full
    // path of a bare name inside it, so a test can write bytes directly and then read them back
    // through the profile functions.
    TConfigFolder ConfigHome;

private slots:
    // QTest runs this before any test slot, so every bare file name below resolves inside
    // ConfigHome.
    void initTestCase() { ConfigHome.Use(); }

    void read_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "<none>" for a missing value

        // Shared by the first four rows: it has two sections, so a lookup has to stay inside the
        // section it names.
        QByteArray const plain =
            "[General]\nMaximise=0\nHijriOffSet=-2\n[ColorScheme]\nColorScheme=3\n";
        QTest::newRow("plain") << plain << "General"
                               << "HijriOffSet"
                               << "-2";
        QTest::newRow("key in the second section") << plain << "ColorScheme"
                                                   << "ColorScheme"
                                                   << "3";
        // Maximise exists only in [General], so asking [ColorScheme] for it finds nothing.
        QTest::newRow("key of another section") << plain << "ColorScheme"
                                                << "Maximise"
                                                << "<none>";
        QTest::newRow("missing section") << plain << "Other"
                                         << "Maximise"
                                         << "<none>";
        QTest::newRow("empty file") << QByteArray() << "General"
                                    << "Maximise"
                                    << "<none>";
        // Section and key names match without regard to case: "gENERAL" matches "General" and
        // "maximise" matches "MAXIMISE".
        QTest::newRow("letter case of names") << QByteArray("[gENERAL]\nmaximise=0\n") << "General"
                                              << "MAXIMISE"
                                              << "0";
        // Blanks and tabs around the brackets, the name and the value are trimmed, but the blank
        // inside the value stays, which gives "0 1".
        QTest::newRow("blanks around names and values")
            << QByteArray("  [ General ]  \n\t Maximise \t=  0 1 \t\n") << "General"
            << "Maximise"
            << "0 1";
        QTest::newRow("CR LF lines")
            << QByteArray("[General]\r\nMaximise=0\r\nNewsOnStart=0\r\n") << "General"
            << "Maximise"
            << "0";
        QTest::newRow("last line without line break")
            << QByteArray("[General]\nMaximise=7") << "General"
            << "Maximise"
            << "7";
        QTest::newRow("empty value") << QByteArray("[General]\nMaximise=\n") << "General"
                                     << "Maximise"
                                     << "";
        // One pair of surrounding double quotes is taken off, so "0" reads as 0.
        QTest::newRow("quotes around the value")
            << QByteArray("[General]\nMaximise=\"0\"\n") << "General"
            << "Maximise"
            << "0";
        // The line is split at its first '=' only, so the value keeps the second one: "a=b".
        QTest::newRow("'=' inside the value") << QByteArray("[General]\nPath=a=b\n") << "General"
                                              << "Path"
                                              << "a=b";
        // When a key appears twice, the first line wins.
        QTest::newRow("first of two keys")
            << QByteArray("[General]\nMaximise=1\nMaximise=0\n") << "General"
            << "Maximise"
            << "1";
        // The two headers are equal when case is ignored, and only the first is searched, so the
        // Maximise in the second one is never seen.
        QTest::newRow("first of two sections")
            << QByteArray("[General]\nA=1\n[general]\nMaximise=0\n") << "General"
            << "Maximise"
            << "<none>";
        // A line starting with ';' is a comment, even when it looks like a key.
        QTest::newRow("comment line") << QByteArray("[General]\n;Maximise=0\n") << "General"
                                      << "Maximise"
                                      << "<none>";
        // A key above every header belongs to no section.
        QTest::newRow("key before any section")
            << QByteArray("Maximise=0\n[General]\n") << "General"
            << "Maximise"
            << "<none>";
        // The byte order mark is skipped, so the first header still parses.
        QTest::newRow("UTF-8 byte order mark")
            << QByteArray("\xEF\xBB\xBF[General]\nMaximise=0\n") << "General"
            << "Maximise"
            << "0";
        // A header with no closing ']' is still taken as a section.
        QTest::newRow("section line without ']'")
            << QByteArray("[General\nMaximise=0\n") << "General"
            << "Maximise"
            << "0";
    }

    void read() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        auto const value = TIniText(content).Value(section, key);
        QCOMPARE(value.value_or(QStringLiteral("<none>")), expected);

        // The same through the file functions and the bare name.
        WriteAll(ConfigHome.FilePath("read.ini"), content);
        // The default argument plays the same role as value_or above, and the same file, read
        // through its bare name, must give the same answer as the in-memory parse.
        QCOMPARE(GetPrivateProfileString(section, key, "<none>", "read.ini"), expected);
    }

    void missingFileGivesDefault() {
        // A missing file gives the default, and reading it must not create the file.
        QCOMPARE(GetPrivateProfileString("General", "Maximise", "dflt", "absent.ini"), "dflt");
        QVERIFY(!QFile::exists(ConfigHome.FilePath("absent.ini")));
    }

    void write_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        // With no file, the section and the key are written with LF line ends.
        QTest::newRow("new file") << QByteArray() << "General"
                                  << "Maximise"
                                  << "1" << QByteArray("[General]\nMaximise=1\n");
        // An existing key is replaced in place: its spelling, its blanks, the comment and the
        // other sections all stay as they were.
        QTest::newRow("replaced in place, spelling and spacing kept")
            << QByteArray("; mine\n[general]\n  maximise =  1\nOther=x\n\n[Next]\nA=1\n")
            << "General"
            << "Maximise"
            << "0" << QByteArray("; mine\n[general]\n  maximise =  0\nOther=x\n\n[Next]\nA=1\n");
        // A new key goes straight after the section's last key, ahead of the trailing comment and
        // blank line.
        QTest::newRow("new key after the last key of its section")
            << QByteArray("[General]\nA=1\n; note\n\n[Next]\nB=2\n") << "General"
            << "C"
            << "3" << QByteArray("[General]\nA=1\nC=3\n; note\n\n[Next]\nB=2\n");
        QTest::newRow("new key in an empty section")
            << QByteArray("[General]\n[Next]\n") << "General"
            << "C"
            << "3" << QByteArray("[General]\nC=3\n[Next]\n");
        // A section that does not exist is appended at the very end, after the trailing comment.
        QTest::newRow("new section at the end")
            << QByteArray("[General]\nA=1\n\n# tail\n") << "ColorScheme"
            << "ColorScheme"
            << "9" << QByteArray("[General]\nA=1\n\n# tail\n[ColorScheme]\nColorScheme=9\n");
        // A final line break is added first, so "A=1" and "B=2" do not run together.
        QTest::newRow("file without a final line break")
            << QByteArray("[General]\nA=1") << "General"
            << "B"
            << "2" << QByteArray("[General]\nA=1\nB=2\n");
        // New lines copy the file's CR LF line ends.
        QTest::newRow("CR LF file keeps CR LF")
            << QByteArray("[General]\r\nA=1\r\n") << "Other"
            << "B"
            << "2" << QByteArray("[General]\r\nA=1\r\n[Other]\r\nB=2\r\n");
        // The CR and the LF inside the value each become a blank and the final LF is dropped,
        // giving "a  b", so a value can never start a line of its own.
        QTest::newRow("line break in the value") << QByteArray() << "S"
                                                 << "K"
                                                 << "a\r\nb\n"
                                                 << QByteArray("[S]\nK=a  b\n");
        // Bytes that are not text, outside the edited line, come back byte for byte.
        QTest::newRow("odd bytes elsewhere survive")
            << QByteArray("\xFF\xFE junk\x01\n[S]\nK=1\n") << "S"
            << "K"
            << "2" << QByteArray("\xFF\xFE junk\x01\n[S]\nK=2\n");
    }

    void write() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        auto const path = ConfigHome.FilePath("write.ini");
        // Every row writes to the same name, so the file is removed first; an empty "before" then
        // means no file at all.
        QFile::remove(path);
        if (!before.isEmpty())
            WriteAll(path, before);
        QVERIFY(WritePrivateProfileString(section, key, value, "write.ini"));
        QCOMPARE(ReadAll(path), after);
    }

    // A section's key names, as the profile functions list them, and a key
    // taken out, every line of it (a hand-edited file may hold one twice,
    // and the second would be read in the first's place), with every other
    // line left as it was.
    void keysAndRemoval() {
        // Key lines in [MonthStarts] end in CR LF and the other lines in LF; the same key appears
        // twice with different spacing, and once more in [B].
        TIniText text(QByteArray("[A]\nx=1\n[MonthStarts]\r\n; note\r\n1447-09 = 2026-02-18\r\n"
                                 "K=2\r\nk=3\r\n1447-09=2026-02-19\r\n\r\n[B]\ny=1\n1447-09=x\n"));
        // The section is found ignoring case, the comment is skipped, and "K" and "k" count as one
        // name, listed with its first spelling.
        QCOMPARE(text.Keys("monthstarts"), (QStringList{"1447-09", "K"}));
        QCOMPARE(text.Keys("None"), QStringList());
        QVERIFY(text.RemoveKey("MonthStarts", "1447-09"));
        // Both lines went in the first call, so there is nothing left to remove.
        QVERIFY(!text.RemoveKey("MonthStarts", "1447-09"));
        QVERIFY(!text.RemoveKey("None", "x"));
        // Only the two key lines are gone; the comment, the blank line and [B]'s key with the same
        // name all remain.
        QCOMPARE(text.ToBytes(), QByteArray("[A]\nx=1\n[MonthStarts]\r\n; note\r\nK=2\r\nk=3\r\n"
                                            "\r\n[B]\ny=1\n1447-09=x\n"));
        // "k" matches both "K=2" and "k=3" because names ignore case, and both are removed, which
        // leaves no keys.
        QVERIFY(text.RemoveKey("monthstarts", "k"));
        QCOMPARE(text.Keys("MonthStarts"), QStringList());
    }

    // Each row is a name that could not be written and then read back as the same key: a key of
    // blanks only trims to empty, '=' would split the line, ';' would make it a comment, '[' a
    // header, and ']' would end the header early.
    void unwritableNamesAreRefused_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty key") << "S"
                                   << " ";
        QTest::newRow("'=' in the key") << "S"
                                        << "a=b";
        QTest::newRow("key looks like a comment") << "S"
                                                  << ";k";
        QTest::newRow("key looks like a section") << "S"
                                                  << "[k";
        QTest::newRow("empty section") << ""
                                       << "k";
        QTest::newRow("']' in the section") << "a]b"
                                            << "k";
    }

    void unwritableNamesAreRefused() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        TIniText text(QByteArray("[S]\nk=1\n"));
        // A refused name returns false and leaves the text untouched.
        QVERIFY(!text.SetValue(section, key, "2"));
        QCOMPARE(text.ToBytes(), QByteArray("[S]\nk=1\n"));
    }

    // A settings file kept as a link (a dotfiles manager) stays a link.
    void writesThroughSymbolicLink() {
        auto const target = ConfigHome.FilePath("real.ini");
        auto const link = ConfigHome.FilePath("linked.ini");
        WriteAll(target, "[S]\nK=1\n");
        // Makes "linked.ini" a symbolic link to "real.ini".
        QVERIFY(QFile::link(target, link));
        QVERIFY(WritePrivateProfileString("S", "K", "2", "linked.ini"));
        // The name is still a link after the write, and the new value reached the file it points
        // to.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(ReadAll(target), QByteArray("[S]\nK=2\n"));
    }

    void createsMissingConfigFolder() {
        auto const nested = ConfigHome.FilePath("deeper/still");
        // Points the configuration folder two levels into folders that do not exist yet; the write
        // has to create them.
        SetConfigHome(nested);
        auto const written = WritePrivateProfileString("S", "K", "1", "Moonleaf.ini");
        // Restored before QVERIFY, which returns on failure and would otherwise leave later tests
        // writing into the nested folder.
        SetConfigHome(ConfigHome.Path());
        QVERIFY(written);
        QCOMPARE(ReadAll(nested + "/Moonleaf.ini"), QByteArray("[S]\nK=1\n"));
    }

    void configHomeFolder_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        // When XDG_CONFIG_HOME is unset or relative, the folder falls back to ~/.config, as the
        // XDG base directory rules require.
        auto const fallback = QDir::homePath() + "/.config";
        // The trailing slash is dropped.
        QTest::newRow("absolute") << QByteArray("/tmp/x/") << "/tmp/x";
        QTest::newRow("unset") << QByteArray() << fallback;
        QTest::newRow("relative is ignored") << QByteArray("rel/dir") << fallback;
    }

    void configHomeFolder() {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        // An empty row value means the variable is unset, not set to an empty string.
        if (value.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", value);
        // Both results are taken before the folder is restored, since restoring it could change
        // what ProfileFilePath gives.
        auto const folder = ConfigHomeFolder();
        auto const path = ProfileFilePath("Moonleaf.ini");
        // Restored before the comparisons, because a failing QCOMPARE returns at once.
        SetConfigHome(ConfigHome.Path());
        QCOMPARE(folder, expected);
        QCOMPARE(path, expected + "/Moonleaf.ini");
    }
};

// Builds main without creating any Qt application object.
QTEST_APPLESS_MAIN(TestIniFile)
#include "test_IniFile.moc"
