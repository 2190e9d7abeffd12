/*
 * Tests ReadRegularFile and WriteFileAtomically against each kind of entry MakeFileKind can build:
 * regular files, links to a regular file, a device or nothing, folders, FIFOs and devices. Reads
 * are checked for their status and bytes, and every call, read or write, for leaving a refused
 * entry unchanged as Fingerprint sees it. Writes are also checked for keeping links and
 * permissions, reporting the system's error text, and leaving no temporary file behind. Temporary
 * files left by dead writers must be cleaned up. A TWatchdog alarm ends the run if a call blocks,
 * for example on a FIFO.
 */
#include "FileKinds.h"
#include "core/RegularFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Registers the enums so they can be used as QTest data columns.
Q_DECLARE_METATYPE(TFileKind)
Q_DECLARE_METATYPE(TFileReadStatus)

namespace {

// A reader that blocks (a FIFO waiting for a writer) ends the test run here
// instead of at the test driver's time-out, half an hour later.
class TWatchdog {
public:
    // SIGALRM's default action ends the process, so a blocked call ends the run after Seconds.
    explicit TWatchdog(unsigned Seconds) { ::alarm(Seconds); }
    // Cancels the alarm so that it cannot go off during a later test.
    ~TWatchdog() { ::alarm(0); }
    // Copies are deleted because a copy's destructor would cancel the alarm too early.
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;
};

constexpr unsigned HangSeconds = 10;

// Every name in Folder, hidden ones included.
QStringList Entries(const QString& Folder) {
    // Sorted by name so that two listings can be compared directly; System adds FIFOs, devices and
    // broken links to the list.
    return QDir(Folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestRegularFile : public QObject {
    Q_OBJECT

private slots:
    void read_data() {
        QTest::addColumn<TFileKind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<TFileReadStatus>("status");
        QTest::addColumn<QByteArray>("bytes");
        constexpr auto R = TFileReadStatus::Read;
        QTest::newRow("regular") << TFileKind::Regular << QByteArray("[S]\nK=1\n") << R
                                 << QByteArray("[S]\nK=1\n");
        // read() uses a limit of 16, so 16 bytes are read in full.
        QTest::newRow("exactly the limit")
            << TFileKind::Regular << QByteArray(16, 'x') << R << QByteArray(16, 'x');
        // 17 bytes give TooLarge, yet the buffer still holds the first 16.
        QTest::newRow("one byte over the limit")
            << TFileKind::Regular << QByteArray(16, 'x') + 'y' << TFileReadStatus::TooLarge
            << QByteArray(16, 'x');
        QTest::newRow("empty") << TFileKind::Regular << QByteArray() << R << QByteArray();
        QTest::newRow("link to a regular file")
            << TFileKind::LinkToRegular << QByteArray("[S]\n") << R << QByteArray("[S]\n");
        // A dangling link reads as Missing, not as NotARegularFile.
        QTest::newRow("link to nothing")
            << TFileKind::LinkToNothing << QByteArray() << TFileReadStatus::Missing << QByteArray();
        QTest::newRow("folder") << TFileKind::Folder << QByteArray()
                                << TFileReadStatus::NotARegularFile << QByteArray();
        QTest::newRow("FIFO") << TFileKind::Fifo << QByteArray() << TFileReadStatus::NotARegularFile
                              << QByteArray();
        QTest::newRow("device") << TFileKind::Device << QByteArray()
                                << TFileReadStatus::NotARegularFile << QByteArray();
        QTest::newRow("link to a device") << TFileKind::LinkToDevice << QByteArray()
                                          << TFileReadStatus::NotARegularFile << QByteArray();
    }

    void read() {
        QFETCH(TFileKind, kind);
        QFETCH(QByteArray, content);
        QFETCH(TFileReadStatus, status);
        QFETCH(QByteArray, bytes);
        // Matches the 16-byte rows above.
        constexpr qsizetype Limit = 16;
        QTemporaryDir folder;
        auto const path = MakeFileKind(kind, folder.path(), folder.filePath("file"), content);
        // Reading must not change the entry, whatever its kind.
        auto const before = Fingerprint(path);
        // Starts with content so the test can see that every outcome overwrites it, even with
        // empty bytes.
        QByteArray read = "stale";
        TWatchdog const watchdog(HangSeconds);
        QCOMPARE(ReadRegularFile(path, Limit, read), status);
        QCOMPARE(read, bytes);
        QCOMPARE(Fingerprint(path), before);
    }

    void unreadableFile() {
        // Permission bits do not stop root, so the test could not get Unreadable.
        if (::geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        QTemporaryDir folder;
        auto const path = MakeFileKind(TFileKind::Regular, folder.path(), folder.filePath("f"));
        // Write permission only, so opening the file for reading fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QByteArray read;
        QCOMPARE(ReadRegularFile(path, 16, read), TFileReadStatus::Unreadable);
    }

    // Only a regular file is replaced, through any links; everything else
    // is refused with a reason and stays exactly as it was, with nothing
    // left beside it.
    void write_data() {
        QTest::addColumn<TFileKind>("kind");
        QTest::addColumn<bool>("written");
        // Writing through a dangling link creates the file the link points to, and the link
        // remains.
        QTest::newRow("link to nothing: a new file") << TFileKind::LinkToNothing << true;
        QTest::newRow("regular file") << TFileKind::Regular << true;
        QTest::newRow("link to a regular file") << TFileKind::LinkToRegular << true;
        QTest::newRow("folder") << TFileKind::Folder << false;
        QTest::newRow("FIFO") << TFileKind::Fifo << false;
        QTest::newRow("device") << TFileKind::Device << false;
        QTest::newRow("link to a device") << TFileKind::LinkToDevice << false;
    }

    void write() {
        QFETCH(TFileKind, kind);
        QFETCH(bool, written);
        QTemporaryDir folder;
        auto const path = MakeFileKind(kind, folder.path(), folder.filePath("file"), "old");
        auto const entries = Entries(folder.path());
        auto const before = Fingerprint(path);
        QString error;
        TWatchdog const watchdog(HangSeconds);
        // The error argument receives the reason when the write is refused.
        QCOMPARE(WriteFileAtomically(path, "new", false, &error), written);
        // No temporary file is left beside the target, whether the write succeeded or was refused.
        QVERIFY(Entries(folder.path()).filter("moonleaf-").isEmpty());
        if (!written) {
            QCOMPARE(error, "not a regular file");
            QCOMPARE(Fingerprint(path), before);
            QCOMPARE(Entries(folder.path()), entries);
            return;
        }
        QVERIFY(error.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
        // A link stays a link: the file it leads to was replaced.
        QCOMPARE(QFileInfo(path).isSymLink(), kind != TFileKind::Regular);
    }

    void writeFailures_data() {
        QTest::addColumn<QString>("name"); // inside the test folder
        QTest::addColumn<QString>("error");
        // The expected texts are the system's messages for ENOENT, ELOOP and EACCES.
        QTest::newRow("missing folder") << "none/file"
                                        << "No such file or directory";
        QTest::newRow("link loop") << "loop"
                                   << "Too many levels of symbolic links";
        QTest::newRow("read-only file") << "read-only"
                                        << "Permission denied";
    }

    void writeFailures() {
        QFETCH(QString, name);
        QFETCH(QString, error);
        if (name == "read-only" && ::geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        QTemporaryDir folder;
        // A link that points to itself, so resolving it loops.
        QVERIFY(QFile::link(folder.filePath("loop"), folder.filePath("loop")));
        auto const readOnly =
            MakeFileKind(TFileKind::Regular, folder.path(), folder.filePath("read-only"), "old");
        // The folder stays writable, so replacing the file by rename would work; the expected
        // refusal shows the file's own permissions are checked.
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner));
        auto const before = Fingerprint(readOnly);
        QString reason;
        QVERIFY(!WriteFileAtomically(folder.filePath(name), "new", false, &reason));
        QCOMPARE(reason, error);
        // Every row leaves exactly these two names, so no temporary file survives a failure.
        QCOMPARE(Entries(folder.path()), (QStringList{"loop", "read-only"}));
        QCOMPARE(Fingerprint(readOnly), before);
    }

    // A private file stays private: the new file takes the old one's
    // permissions, not the umask's.
    void keepsPermissions() {
        QTemporaryDir folder;
        auto const path = MakeFileKind(TFileKind::Regular, folder.path(), folder.filePath("f"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
        // With a zero umask, a newly created file would get wider permissions than 0600, so only a
        // copy of the old mode passes this check.
        auto const oldMask = ::umask(0);
        auto const written = WriteFileAtomically(path, "new");
        ::umask(oldMask);
        QVERIFY(written);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    // A save killed half-way leaves its temporary file; the next save removes
    // it. A temporary file whose writer still runs is a save in progress and
    // stays, and so does every other name.
    void removesLeftovers() {
        QTemporaryDir folder;
        auto const path = MakeFileKind(TFileKind::Regular, folder.path(), folder.filePath("f.ini"));
        constexpr qint64 DeadPid = 99999999; // above any pid_max
        // Process 1 is always running on Unix, so its temporary name counts as a save in progress.
        constexpr qint64 LivePid = 1;
        // Kept: the live writer's file, a malformed pid, an empty pid, another file's leftover,
        // and the target itself.
        QStringList const kept{".f.ini.moonleaf-1.tmp", ".f.ini.moonleaf-1x.tmp",
                               ".f.ini.moonleaf-.tmp", ".g.ini.moonleaf-99999999.tmp", "f.ini"};
        for (auto const& name : kept)
            if (name != "f.ini")
                MakeFileKind(TFileKind::Regular, folder.path(), folder.filePath(name), "mine");
        MakeFileKind(TFileKind::Regular, folder.path(),
                     folder.filePath(TemporaryName("f.ini", DeadPid)), "left");
        // A temporary file named with this process's own pid is also removed, as the expected list
        // shows.
        MakeFileKind(TFileKind::Regular, folder.path(),
                     folder.filePath(TemporaryName("f.ini", ::getpid())), "left");
        // Proves the first kept name is exactly the one a live writer would use.
        QCOMPARE(TemporaryName("f.ini", LivePid), kept.first());
        // The two extra entries are the leftovers that the save has to remove.
        QCOMPARE(Entries(folder.path()).size(), kept.size() + 2);

        QVERIFY(WriteFileAtomically(path, "new"));
        auto expected = kept;
        expected.sort();
        // Sorted to match the name order Entries returns.
        QCOMPARE(Entries(folder.path()), expected);
    }

    // A write that fails half-way (a full disk) leaves the old file and no
    // temporary one.
    void failedWriteLeavesNothing() {
        QTemporaryDir folder;
        auto const path =
            MakeFileKind(TFileKind::Regular, folder.path(), folder.filePath("f"), "old");
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // Going over RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring it
        // makes the write fail with EFBIG instead.
        auto const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        auto limit = saved;
        // Four bytes, so writing 64 goes over the limit.
        limit.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QString error;
        auto const written = WriteFileAtomically(path, QByteArray(64, 'n'), false, &error);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        // The limit and the handler were restored before this point, because a failing check
        // returns at once.
        QVERIFY(!written);
        QCOMPARE(error, "File too large");
        // The half-written temporary file was removed.
        QCOMPARE(Entries(folder.path()), QStringList{"f"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }
};

// Builds main without creating any Qt application object.
QTEST_APPLESS_MAIN(TestRegularFile)
#include "test_RegularFile.moc"
