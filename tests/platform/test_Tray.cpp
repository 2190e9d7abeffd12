#include "platform/Tray.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdio>

// Runs on a session bus of its own (dbus-run-session), where a child copy of
// this program stands in for the tray's StatusNotifierWatcher.

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

// The watcher: answers every call with the list of items, or, when there is
// no list, never answers at all, as a hung watcher does.
class TWatcher : public QDBusVirtualObject {
public:
    explicit TWatcher(QStringList Items, bool Silent) : FItems(std::move(Items)), FSilent(Silent) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& Message, const QDBusConnection& Connection) override {
        if (!FSilent)
            Connection.send(Message.createReply(QVariant::fromValue(QDBusVariant(FItems))));
        return true;
    }

private:
    QStringList FItems;
    bool FSilent;
};

int RunWatcher(const QStringList& Arguments) {
    auto const silent = Arguments.first() == QLatin1String("silent");
    TWatcher watcher(Arguments.mid(1), silent);
    auto bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &watcher))
        return 3;
    // The watcher of the previous case may not have left the bus yet.
    constexpr int Attempts = 100;
    int attempt = 0;
    while (!bus.registerService(WatcherService)) {
        if (++attempt == Attempts)
            return 3;
        QThread::msleep(20);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// Unique names no connection holds: the bus answers at once that it knows none.
QStringList Strangers(int Count) {
    QStringList names;
    for (int i = 0; i < Count; ++i)
        names << QStringLiteral(":1.%1/StatusNotifierItem").arg(900000 + i);
    return names;
}

} // namespace

class TestTray : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus (run under dbus-run-session)");
        Second = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second");
        QVERIFY(Second.isConnected());
    }

    void cleanupTestCase() { QDBusConnection::disconnectFromBus("second"); }

    // A click asks the watcher and, at most, the bus once for all items
    // together: whatever the watcher does, the answer comes within a moment,
    // not after the bus's default time-out of 25 seconds per call.
    void lookup_data() {
        QTest::addColumn<QStringList>("watcher"); // mode and items; empty: no watcher
        QTest::addColumn<bool>("ours");
        auto const pid = QString::number(QCoreApplication::applicationPid());
        auto const ownName = "org.kde.StatusNotifierItem-" + pid + "-1";
        QTest::newRow("no watcher") << QStringList() << false;
        QTest::newRow("watcher that never answers") << QStringList{"silent"} << false;
        QTest::newRow("empty list") << QStringList{"list"} << false;
        QTest::newRow("ours by its registered name")
            << QStringList{"list", "org.kde.StatusNotifierItem-1-1", ownName} << true;
        QTest::newRow("ours as this connection")
            << QStringList{"list",
                           QDBusConnection::sessionBus().baseService() + "/StatusNotifierItem"}
            << true;
        QTest::newRow("ours as another connection of this process")
            << QStringList{"list", "org.example.Other", Second.baseService()} << true;
        QTest::newRow("others only")
            << QStringList{"list", "org.kde.StatusNotifierItem-1-1", "org.example.Other",
                           ":1.999999/StatusNotifierItem"}
            << false;
        QTest::newRow("a thousand strangers before ours")
            << (QStringList{"list"} + Strangers(1000) + QStringList{ownName}) << true;
        QTest::newRow("a thousand strangers") << (QStringList{"list"} + Strangers(1000)) << false;
    }

    void lookup() {
        QFETCH(QStringList, watcher);
        QFETCH(bool, ours);
        constexpr qint64 BoundMs = 800; // the two time-outs are 250 ms each
        QProcess child;
        if (!watcher.isEmpty()) {
            child.start(QCoreApplication::applicationFilePath(),
                        QStringList{QStringLiteral("--watcher")} + watcher);
            QVERIFY(child.waitForReadyRead(10000));
            QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        }
        QElapsedTimer timer;
        timer.start();
        auto const found = TrayIconOnSessionBus();
        auto const elapsed = timer.elapsed();
        child.kill();
        child.waitForFinished();
        QCOMPARE(found, ours);
        QVERIFY2(elapsed < BoundMs, qPrintable(QString::number(elapsed)));
    }

private:
    QDBusConnection Second{QString()};
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--watcher")
        return RunWatcher(app.arguments().mid(2));
    TestTray test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_Tray.moc"
