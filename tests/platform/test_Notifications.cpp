#include "platform/Notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QtTest>
#include <optional>

// Runs on a session bus of its own (dbus-run-session), where a second
// connection of this program stands in for the desktop's notification server.

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
constexpr uint ServerId = 7;

// The server: its capabilities, and the id it gives every notice; or, when
// silent, never an answer, as a hung server.
class TServer : public QDBusVirtualObject {
public:
    TServer(QStringList Capabilities, bool Silent)
        : FCapabilities(std::move(Capabilities)), FSilent(Silent) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& Message, const QDBusConnection& Connection) override {
        Calls << Message.member();
        if (FSilent)
            return true;
        if (Message.member() == QLatin1String("GetCapabilities"))
            Connection.send(Message.createReply(FCapabilities));
        else if (Message.member() == QLatin1String("Notify"))
            Connection.send(Message.createReply(ServerId));
        return true;
    }

    QStringList Calls;

private:
    QStringList FCapabilities;
    bool FSilent;
};

} // namespace

class TestNotifications : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus (run under dbus-run-session)");
    }

    // A question needs its answers: a server without actions, a hung one and
    // none at all give 0, so that the program asks in its own window; a plain
    // reminder goes to any server that answers.
    void shown_data() {
        QTest::addColumn<QStringList>("server"); // mode and capabilities; empty: no server
        QTest::addColumn<bool>("withActions");
        QTest::addColumn<uint>("id");
        QTest::addColumn<QStringList>("calls");
        QStringList const both{"GetCapabilities", "Notify"};
        QTest::newRow("actions shown")
            << QStringList{"answer", "body", "actions"} << true << ServerId << both;
        QTest::newRow("no actions on this server")
            << QStringList{"answer", "body"} << true << 0u << QStringList{"GetCapabilities"};
        QTest::newRow("a reminder needs none")
            << QStringList{"answer", "body"} << false << ServerId << QStringList{"Notify"};
        QTest::newRow("a server that never answers")
            << QStringList{"silent"} << true << 0u << QStringList{"GetCapabilities"};
        QTest::newRow("no server") << QStringList() << true << 0u << QStringList();
    }
    void shown() {
        QFETCH(QStringList, server);
        QFETCH(bool, withActions);
        QFETCH(uint, id);
        QFETCH(QStringList, calls);
        auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "server");
        std::optional<TServer> stand;
        if (!server.isEmpty()) {
            stand.emplace(server.mid(1), server.first() == QLatin1String("silent"));
            QVERIFY(bus.registerVirtualObject(Path, &*stand));
            QVERIFY(bus.registerService(Service));
        }
        TNotifications notifications;
        std::optional<uint> shown;
        QList<TNotifications::TAction> actions;
        if (withActions)
            actions = {{QStringLiteral("yes"), QStringLiteral("Yes")}};
        notifications.Show(QStringLiteral("Heading"), QStringLiteral("Text"), actions, true,
                           [&shown](uint Id) { shown = Id; });
        QVERIFY(!shown); // never before Show returns
        QTRY_VERIFY_WITH_TIMEOUT(shown.has_value(), 2 * TNotifications::CallTimeoutMs);
        QCOMPARE(*shown, id);
        QCOMPARE(stand ? stand->Calls : QStringList(), calls);
        bus.unregisterObject(Path);
        bus.unregisterService(Service);
        QDBusConnection::disconnectFromBus("server");
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "test_Notifications.moc"
