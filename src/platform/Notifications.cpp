#include "platform/Notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <memory>
#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The name the desktop entry and the icon theme know the program by.
const QString DesktopEntry = QStringLiteral("io.github.moonleaf.Moonleaf");
const QString AppName = QStringLiteral("Moonleaf");
constexpr int DefaultExpiry = -1; // the server's own time
constexpr int NeverExpires = 0;
constexpr uchar NormalUrgency = 1;

// Calls Then with the watcher's finished call, then lets it go.
void WhenFinished(QObject* Owner, const QDBusPendingCall& Call,
                  std::function<void(QDBusPendingCallWatcher&)> Then) {
    auto* watcher = new QDBusPendingCallWatcher(Call, Owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, Owner,
                     [Then = std::move(Then)](QDBusPendingCallWatcher* Finished) {
                         Then(*Finished);
                         Finished->deleteLater();
                     });
}

} // namespace

TNotifications::TNotifications(QObject* Parent) : QObject(Parent) {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // By the well-known name: the bus follows a server that starts or
    // restarts later.
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(OnActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(OnNotificationClosed(uint, uint)));
    auto* watcher =
        new QDBusServiceWatcher(Service, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    // A server that starts (the first notice may start it) had nothing of ours.
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& OldOwner, const QString&) {
                if (!OldOwner.isEmpty())
                    emit ServerChanged();
            });
}

void TNotifications::Show(const QString& Summary, const QString& Body,
                          const QList<TAction>& Actions, bool Lasting, TShown Shown) {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QTimer::singleShot(0, this, [Shown = std::move(Shown)] { Shown(0); });
        return;
    }
    // Shown once: by the server's id, or by 0 once the server has kept the
    // caller waiting too long. The calls themselves wait far longer, so that
    // a notice a slow server shows after all is learnt and taken back, not
    // left on the screen beside the caller's own window with answers that
    // reach nobody.
    auto const pending = std::make_shared<TPending>();
    pending->Shown = std::move(Shown);
    QTimer::singleShot(CallTimeoutMs, this, [this, pending] { Settle(*pending, 0); });
    if (Actions.isEmpty()) {
        Notify(Summary, Body, Actions, Lasting, pending);
        return;
    }
    auto const ask =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetCapabilities"));
    WhenFinished(this, bus.asyncCall(ask, LateReplyMs),
                 [this, Summary, Body, Actions, Lasting, pending](QDBusPendingCallWatcher& Call) {
                     if (pending->Settled)
                         return; // shown otherwise meanwhile
                     QDBusPendingReply<QStringList> const reply(Call);
                     if (reply.isError() || !reply.value().contains(QStringLiteral("actions"))) {
                         Settle(*pending, 0);
                         return;
                     }
                     Notify(Summary, Body, Actions, Lasting, pending);
                 });
}

void TNotifications::Notify(const QString& Summary, const QString& Body,
                            const QList<TAction>& Actions, bool Lasting,
                            const std::shared_ptr<TPending>& Pending) {
    QStringList actions;
    for (auto const& action : Actions)
        actions << action.Key << action.Label;
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), DesktopEntry);
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(NormalUrgency));
    auto call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    call << AppName << uint(0) << DesktopEntry << Summary << Body << actions << hints
         << int(Lasting ? NeverExpires : DefaultExpiry);
    WhenFinished(this, QDBusConnection::sessionBus().asyncCall(call, LateReplyMs),
                 [this, Pending](QDBusPendingCallWatcher& Call) {
                     QDBusPendingReply<uint> const reply(Call);
                     Settle(*Pending, reply.isError() ? 0 : reply.value());
                 });
}

void TNotifications::Settle(TPending& Pending, uint Id) {
    if (!Pending.Settled) {
        Pending.Settled = true;
        std::exchange(Pending.Shown, {})(Id);
    } else if (Id != 0) {
        Close(Id); // too late: the caller has shown it in its own way
    }
}

void TNotifications::Close(uint Id) {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || Id == 0)
        return;
    auto call = QDBusMessage::createMethodCall(Service, Path, Interface,
                                               QStringLiteral("CloseNotification"));
    call << Id;
    // Nothing waits for the answer.
    bus.asyncCall(call, LateReplyMs);
}

void TNotifications::OnActionInvoked(uint Id, const QString& Key) {
    emit ActionInvoked(Id, Key);
}

void TNotifications::OnNotificationClosed(uint Id, uint Reason) {
    emit Closed(Id, Reason);
}
