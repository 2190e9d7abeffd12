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
// silent, never an answer, as a hung server; or, for the call named Late,
// an answer kept until the test sends it, as a slow server's.
class TServer : public QDBusVirtualObject {
public:
    TServer(QStringList Capabilities, bool Silent, QString Late = {})
        : FCapabilities(std::move(Capabilities)), FSilent(Silent), FLate(std::move(Late)) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& Message, const QDBusConnection& Connection) override {
        QString call = Message.member();
        if (call == QLatin1String("CloseNotification"))
            call += QLatin1Char(' ') + QString::number(Message.arguments().value(0).toUInt());
        Calls << call;
        if (FSilent)
            return true;
        QDBusMessage reply;
        if (Message.member() == QLatin1String("GetCapabilities"))
            reply = Message.createReply(FCapabilities);
        else if (Message.member() == QLatin1String("Notify"))
            reply = Message.createReply(ServerId);
        else
            return true;
        if (Message.member() == FLate)
            Kept.append(reply);
        else
            Connection.send(reply);
        return true;
    }

    QStringList Calls;
    QList<QDBusMessage> Kept;

private:
    QStringList FCapabilities;
    bool FSilent;
    QString FLate;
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

    // A server slower than the caller's patience: Shown gets 0 (the caller
    // asks in its own window), and a notice it shows after all is taken back
    // at once, so the user never has two of it, one of them answering nobody.
    void lateAnswer_data() {
        QTest::addColumn<QString>("late");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("the notice")
            << "Notify" << QStringList{"GetCapabilities", "Notify", "CloseNotification 7"};
        QTest::newRow("the capabilities") << "GetCapabilities" << QStringList{"GetCapabilities"};
    }
    void lateAnswer() {
        QFETCH(QString, late);
        QFETCH(QStringList, calls);
        auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "server");
        TServer stand({QStringLiteral("actions")}, false, late);
        QVERIFY(bus.registerVirtualObject(Path, &stand));
        QVERIFY(bus.registerService(Service));
        TNotifications notifications;
        QList<uint> shown;
        notifications.Show(QStringLiteral("Heading"), QStringLiteral("Text"),
                           {{QStringLiteral("yes"), QStringLiteral("Yes")}}, true,
                           [&shown](uint Id) { shown << Id; });
        QTRY_COMPARE_WITH_TIMEOUT(shown, QList<uint>{0}, 2 * TNotifications::CallTimeoutMs);
        QCOMPARE(stand.Kept.size(), 1);
        bus.send(stand.Kept.takeFirst());
        QTRY_COMPARE(stand.Calls, calls);
        QTest::qWait(200); // nothing more comes
        QCOMPARE(stand.Calls, calls);
        QCOMPARE(shown, QList<uint>{0});
        bus.unregisterObject(Path);
        bus.unregisterService(Service);
        QDBusConnection::disconnectFromBus("server");
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "test_Notifications.moc"
