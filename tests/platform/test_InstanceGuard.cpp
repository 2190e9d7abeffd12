#include "platform/InstanceGuard.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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
