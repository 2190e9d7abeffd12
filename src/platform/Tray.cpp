#include "platform/Tray.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QStringList>
#include <QSystemTrayIcon>
#include <utility>

namespace {
// A click waits this long at most for a watcher that has hung.
constexpr int WatcherTimeoutMs = 1000;

std::function<bool()>& Source() {
    static std::function<bool()> source;
    return source;
}
} // namespace

bool SystemTrayAvailable() {
    auto const& source = Source();
    return source ? source() : QSystemTrayIcon::isSystemTrayAvailable();
}

void SetSystemTrayAvailableSource(std::function<bool()> NewSource) {
    Source() = std::move(NewSource);
}

bool TrayIconOnSessionBus() {
    // The toolkit chooses the kind of tray icon itself and does not say which
    // one it chose. The watcher lists every published item as "service/path"
    // (or a bare service name); one whose service belongs to this process is
    // ours, whatever name the toolkit registered it under.
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    auto call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // Asking must not start a watcher that a desktop file offers.
    call.setAutoStartService(false);
    call << QStringLiteral("org.kde.StatusNotifierWatcher")
         << QStringLiteral("RegisteredStatusNotifierItems");
    auto const reply = bus.call(call, QDBus::Block, WatcherTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // A property arrives wrapped in a variant.
    auto const items =
        qdbus_cast<QStringList>(reply.arguments().constFirst().value<QDBusVariant>().variant());
    auto const pid = static_cast<uint>(QCoreApplication::applicationPid());
    for (auto const& item : items) {
        auto const owner = bus.interface()->servicePid(item.section(QLatin1Char('/'), 0, 0));
        if (owner.isValid() && owner.value() == pid)
            return true;
    }
    return false;
}
