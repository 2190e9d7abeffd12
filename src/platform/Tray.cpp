#include "platform/Tray.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSystemTrayIcon>
#include <utility>

namespace {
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
    // one it chose; an item it publishes owns a bus name of this form.
    auto const bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    auto const prefix =
        QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid());
    auto const names = bus.interface()->registeredServiceNames();
    if (!names.isValid())
        return false;
    for (auto const& name : names.value())
        if (name.startsWith(prefix))
            return true;
    return false;
}
