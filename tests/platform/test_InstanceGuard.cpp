#include "platform/InstanceGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

// Every umask() call in this process comes here first, the guard's included:
// the umask belongs to the whole process, so a change, however brief, races
// every other thread that creates a file meanwhile.
std::atomic<int> UmaskCalls{0};
extern "C" mode_t umask(mode_t Mask) noexcept {
    ++UmaskCalls;
    return static_cast<mode_t>(::syscall(SYS_umask, Mask));
}

namespace {

const QString GuardName = QStringLiteral("MoonleafGuardTest");

// The child copy: takes the guard, says so, and reports every knock.
int RunHolder() {
    TInstanceGuard guard(GuardName);
    if (!guard.Acquire())
        return 3;
    QObject::connect(&guard, &TInstanceGuard::InstanceMessage, [] {
        std::printf("knocked\n");
        std::fflush(stdout);
    });
    std::printf("held\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// A connection to the guard's socket that has not said anything (yet).
int ConnectSilently(const TInstanceGuard& Guard) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    auto const path = QFile::encodeName(Guard.ServerName());
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    auto const fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Descriptors open in this process.
qsizetype OpenDescriptors() {
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::System | QDir::NoDotAndDotDot)
        .size();
}

} // namespace

class TestInstanceGuard : public QObject {
    Q_OBJECT
private slots:
    void init() {
        runtime = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
    }

    void secondCopyIsRefusedAndKnocks() {
        QProcess first;
        StartHolder(first);
        TInstanceGuard second(GuardName);
        QVERIFY(!second.Acquire());
        QVERIFY(second.NotifyFirstInstance());
        QVERIFY(first.waitForReadyRead(5000));
        QCOMPARE(first.readAll().trimmed(), QByteArray("knocked"));
        first.kill();
        first.waitForFinished();
    }

    // A caller that connects and hangs up without a byte is no knock, and
    // the guard still hears the real one after it.
    void silentConnectionIsNoKnock() {
        TInstanceGuard first(GuardName);
        QVERIFY(first.Acquire());
        QSignalSpy knocks(&first, &TInstanceGuard::InstanceMessage);

        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        auto const path = QFile::encodeName(first.ServerName());
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        auto const fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        ::close(fd);
        QTest::qWait(200);
        QCOMPARE(knocks.count(), 0);

        TInstanceGuard second(GuardName);
        QVERIFY(!second.Acquire());
        QVERIFY(second.NotifyFirstInstance());
        QVERIFY(knocks.wait(5000));
        QCOMPARE(knocks.count(), 1);
    }

    // Only the second copy's request to show asks for the window; a plain
    // knock, or one that merely begins like it, is a nudge.
    void showKnockIsToldApart() {
        TInstanceGuard first(GuardName);
        QVERIFY(first.Acquire());
        QSignalSpy knocks(&first, &TInstanceGuard::InstanceMessage);
        QSignalSpy shows(&first, &TInstanceGuard::ShowRequested);
        TInstanceGuard second(GuardName);
        QVERIFY(!second.Acquire());

        QVERIFY(second.NotifyFirstInstance());
        QVERIFY(knocks.wait(5000));
        QVERIFY(second.NotifyFirstInstance(1000, TInstanceGuard::TKnock::Show));
        QVERIFY(knocks.wait(5000));
        auto const fd = ConnectSilently(first);
        QVERIFY(fd >= 0);
        QCOMPARE(::send(fd, "Moonleaf1 show me\n", 18, MSG_NOSIGNAL), ssize_t(18));
        ::close(fd);
        QVERIFY(knocks.wait(5000));
        QCOMPARE(shows.count(), 1);
        QCOMPARE(shows.at(0).at(0).toString(), QString());
    }

    // The second copy's activation token goes along with its request to
    // show where it is one; anything else in its place is not trusted.
    void showKnockCarriesTheToken_data() {
        QTest::addColumn<QString>("Token");
        QTest::addColumn<QString>("Carried");
        auto const longest = QString(200, QLatin1Char('t'));
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("a desktop's token")
            << QStringLiteral("gnome-shell/Moonleaf/2481-3-host_TIME123")
            << QStringLiteral("gnome-shell/Moonleaf/2481-3-host_TIME123");
        QTest::newRow("the longest") << longest << longest;
        QTest::newRow("too long") << longest + QLatin1Char('t') << QString();
        QTest::newRow("a blank in it") << QStringLiteral("abc def") << QString();
        QTest::newRow("a line end in it") << QStringLiteral("abc\nMoonleaf1\n") << QString();
        QTest::newRow("not ASCII") << QStringLiteral("jeton-\u00e9") << QString();
    }
    void showKnockCarriesTheToken() {
        QFETCH(QString, Token);
        QFETCH(QString, Carried);
        TInstanceGuard first(GuardName);
        QVERIFY(first.Acquire());
        QSignalSpy shows(&first, &TInstanceGuard::ShowRequested);
        TInstanceGuard second(GuardName);
        QVERIFY(!second.Acquire());
        QVERIFY(second.NotifyFirstInstance(1000, TInstanceGuard::TKnock::Show, Token));
        QVERIFY(shows.wait(5000));
        QCOMPARE(shows.at(0).at(0).toString(), Carried);
    }

    // A knock that claims a token the sender would never carry asks for nothing.
    void badTokenIsANudge() {
        TInstanceGuard first(GuardName);
        QVERIFY(first.Acquire());
        QSignalSpy knocks(&first, &TInstanceGuard::InstanceMessage);
        QSignalSpy shows(&first, &TInstanceGuard::ShowRequested);
        for (QByteArray const& knock :
             {QByteArray("Moonleaf1 show token=\n"), QByteArray("Moonleaf1 show token=a b\n"),
              QByteArray("Moonleaf1 show token=abc")}) {
            auto const fd = ConnectSilently(first);
            QVERIFY(fd >= 0);
            QCOMPARE(::send(fd, knock.constData(), size_t(knock.size()), MSG_NOSIGNAL),
                     ssize_t(knock.size()));
            ::close(fd);
            QVERIFY(knocks.wait(5000));
        }
        QCOMPARE(shows.count(), 0);
    }

    // Callers that connect and never write are closed after a second, never
    // more than a few at a time, and a real knock still gets through them.
    void silentConnectionsAreClosed() {
        TInstanceGuard first(GuardName);
        QVERIFY(first.Acquire());
        QSignalSpy knocks(&first, &TInstanceGuard::InstanceMessage);
        auto const before = OpenDescriptors();
        QList<int> silent;
        for (int i = 0; i < 4 * TInstanceGuard::MaxOpenConnections; ++i) {
            auto const fd = ConnectSilently(first);
            QVERIFY(fd >= 0);
            silent << fd;
            QCoreApplication::processEvents();
        }
        QTest::qWait(100);
        auto const guardSide = OpenDescriptors() - before - silent.size();
        QVERIFY2(guardSide <= TInstanceGuard::MaxOpenConnections,
                 qPrintable(QString::number(guardSide)));

        TInstanceGuard second(GuardName);
        QVERIFY(!second.Acquire());
        QVERIFY(second.NotifyFirstInstance());
        QVERIFY(knocks.wait(5000));

        // Every silent caller sees its connection closed.
        QTest::qWait(TInstanceGuard::SilenceLimitMs + 500);
        QCOMPARE(OpenDescriptors() - before, silent.size());
        for (auto const fd : silent) {
            char byte;
            QCOMPARE(::recv(fd, &byte, 1, MSG_DONTWAIT), ssize_t(0));
            ::close(fd);
        }
        QCOMPARE(knocks.count(), 1);
    }

    // The socket is the user's alone from the moment it listens, whatever
    // the umask, and the process's umask is never changed for it.
    void socketIsPrivateWithoutUmask() {
        auto const oldMask = ::umask(0);
        auto const callsBefore = UmaskCalls.load();
        TInstanceGuard guard(GuardName);
        auto const acquired = guard.Acquire();
        auto const callsDuring = UmaskCalls.load() - callsBefore;
        ::umask(oldMask);
        QVERIFY(acquired);
        QCOMPARE(callsDuring, 0);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(guard.ServerName()).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    // A copy killed without cleaning up leaves its lock and its socket
    // behind; the next start takes both over.
    void deadCopyDoesNotBlockTheNext() {
        QProcess first;
        StartHolder(first);
        ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(5000));

        TInstanceGuard next(GuardName);
        QVERIFY(next.Acquire());
        QSignalSpy knocks(&next, &TInstanceGuard::InstanceMessage);
        TInstanceGuard third(GuardName);
        QVERIFY(!third.Acquire());
        QVERIFY(third.NotifyFirstInstance());
        QVERIFY(knocks.wait(5000));
    }

    // A lock left empty (its copy ended between making the file and writing
    // it) names nobody: once it is older than a lock in the making and
    // nobody answers beside it, the next start takes it over. A fresh one
    // may be a copy starting this instant, and refuses.
    void halfMadeLockIsTakenOverOnceOld() {
        TInstanceGuard probe(GuardName);
        QFile lock(probe.LockFilePath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        TInstanceGuard early(GuardName);
        QVERIFY(!early.Acquire());

        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                 QFileDevice::FileModificationTime));
        lock.close();
        TInstanceGuard next(GuardName);
        QVERIFY(next.Acquire());
        // The takeover's own guard goes with it.
        QVERIFY(!QFileInfo::exists(probe.LockFilePath() + ".rmlock"));
        QSignalSpy knocks(&next, &TInstanceGuard::InstanceMessage);
        TInstanceGuard third(GuardName);
        QVERIFY(!third.Acquire());
        QVERIFY(third.NotifyFirstInstance());
        QVERIFY(knocks.wait(5000));
    }

    void nobodyListeningIsNoHang() {
        TInstanceGuard lonely(GuardName);
        QVERIFY(!lonely.NotifyFirstInstance(200));
    }

private:
    static void StartHolder(QProcess& Process) {
        Process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold")});
        QVERIFY(Process.waitForReadyRead(10000));
        QCOMPARE(Process.readLine().trimmed(), QByteArray("held"));
    }

    std::unique_ptr<QTemporaryDir> runtime;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--hold")
        return RunHolder();
    TestInstanceGuard test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_InstanceGuard.moc"
