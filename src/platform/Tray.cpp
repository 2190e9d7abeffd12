#include "platform/Tray.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QVariant>
#include <optional>
#include <utility>

namespace {
// A click waits this long at most for a watcher that has hung, and as long
// again for the bus to name the processes behind the items it lists.
constexpr int WatcherTimeoutMs = 250;
constexpr int OwnerTimeoutMs = 250;
// A real tray lists a few dozen items; a list longer than this comes from a
// broken watcher, and only its first items are asked about.
constexpr qsizetype MaxOwnerQueries = 64;

// Items register under "org.kde.StatusNotifierItem-<pid>-<n>" (the toolkit's
// own tray icon does): such a name says whose it is without asking anyone.
// -1 for any other name.
qint64 PidInItemName(const QString& Service) {
    for (auto const prefix : {QLatin1String("org.kde.StatusNotifierItem-"),
                              QLatin1String("org.freedesktop.StatusNotifierItem-")}) {
        if (!Service.startsWith(prefix))
            continue;
        bool ok = false;
        auto const pid = Service.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        return ok && pid > 0 ? pid : -1;
    }
    return -1;
}

std::function<bool()>& Source() {
    static std::function<bool()> source;
    return source;
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// A property of the StatusNotifier watcher, asked with a short time-out;
// nothing where there is no watcher or it does not answer in time.
std::optional<QVariant> WatcherProperty(QDBusConnection& Bus, const QString& Name) {
    auto call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // Asking must not start a watcher that a desktop file offers.
    call.setAutoStartService(false);
    call << QStringLiteral("org.kde.StatusNotifierWatcher") << Name;
    auto const reply = Bus.call(call, QDBus::Block, WatcherTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // A property arrives wrapped in a variant.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

// Whether a StatusNotifier host (a panel's tray) has registered with the watcher.
bool StatusNotifierHostRegistered() {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    auto const registered = WatcherProperty(bus, QStringLiteral("IsStatusNotifierHostRegistered"));
    return registered && registered->toBool();
}

bool HostSeen = false; // on Wayland: a tray host was there once
} // namespace

bool SystemTrayAvailable() {
    if (auto const& source = Source())
        return source();
    // On Wayland the toolkit looks for a StatusNotifier host once, the first
    // time a tray icon is made or asked about, and keeps that answer for the
    // life of the process: a panel that starts after the program (waybar at
    // login) would never get its icon. The toolkit is not asked before a
    // host is there.
    if (OnWayland() && !HostSeen) {
        if (!StatusNotifierHostRegistered())
            return false;
        HostSeen = true;
    }
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayIconCanBeMade() {
    return !OnWayland() || SystemTrayAvailable();
}

void SetSystemTrayAvailableSource(std::function<bool()> NewSource) {
    Source() = std::move(NewSource);
}

bool TrayIconOnSessionBus() {
    // The toolkit chooses the kind of tray icon itself and does not say which
    // one it chose. The watcher lists every published item as "service/path"
    // (or a bare service name); one whose service belongs to this process is
    // ours, whatever name the toolkit registered it under. Every call below
    // has a short time-out: this runs on the GUI thread at every click.
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    auto const listed = WatcherProperty(bus, QStringLiteral("RegisteredStatusNotifierItems"));
    if (!listed)
        return false;
    auto const items = qdbus_cast<QStringList>(*listed);
    auto const pid = QCoreApplication::applicationPid();

    // Names that tell their process, or are this connection's own, need no
    // question; the bus is asked about the others all at once, so the
    // answers take one time-out at most, not one each.
    QList<QDBusPendingCall> owners;
    for (auto const& item : items) {
        auto const service = item.section(QLatin1Char('/'), 0, 0);
        auto const named = PidInItemName(service);
        if (named == pid || service == bus.baseService())
            return true;
        if (named > 0 || owners.size() >= MaxOwnerQueries)
            continue;
        auto ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
        ask << service;
        owners << bus.asyncCall(ask, OwnerTimeoutMs);
    }
    for (auto& owner : owners) {
        owner.waitForFinished();
        QDBusPendingReply<uint> const answer(owner);
        if (answer.isValid() && answer.value() == pid)
            return true;
    }
    return false;
}

bool TrayMessagesShown() {
    if (!TrayIconOnSessionBus())
        return true;
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // Both questions at once, each with its short time-out: the bus
    // interface's own calls wait up to 25 s for a bus that has hung.
    auto const ask = [&bus](const QString& Method, const QVariantList& Arguments) {
        auto call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                   QStringLiteral("/org/freedesktop/DBus"),
                                                   QStringLiteral("org.freedesktop.DBus"), Method);
        call.setArguments(Arguments);
        return bus.asyncCall(call, OwnerTimeoutMs);
    };
    auto const server = QStringLiteral("org.freedesktop.Notifications");
    QDBusPendingReply<bool> running = ask(QStringLiteral("NameHasOwner"), {server});
    // A server the bus starts on demand counts: the message starts it.
    QDBusPendingReply<QStringList> startable = ask(QStringLiteral("ListActivatableNames"), {});
    running.waitForFinished();
    startable.waitForFinished();
    return (running.isValid() && running.value()) ||
           (startable.isValid() && startable.value().contains(server));
}
