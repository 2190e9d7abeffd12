#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// The desktop's notifications: org.freedesktop.Notifications on the session
// bus, with actions. Every call is asynchronous and bounded, so a server
// that is slow to start or hangs never holds the GUI thread.
class TNotifications : public QObject {
    Q_OBJECT

public:
    // A server the bus starts on demand may take a moment to answer; after
    // this long the notice counts as not taken (Shown gets 0).
    static constexpr int CallTimeoutMs = 5000;
    // How long a late answer is still awaited, to take back what a slow
    // server showed after all.
    static constexpr int LateReplyMs = 120000;

    struct TAction {
        QString Key;
        QString Label;
    };
    // Receives the notice's id; 0 where no server took it: none on the bus,
    // no answer in time, or, for a notice with actions, a server that shows
    // no actions (it would leave the question without its answers).
    using TShown = std::function<void(uint Id)>;

    explicit TNotifications(QObject* Parent = nullptr);

    // Shows a notice; Shown is called once, later, never before this
    // returns. A notice the server shows after Shown got 0 is closed at once.
    // A lasting notice stays until it is answered or closed.
    void Show(const QString& Summary, const QString& Body, const QList<TAction>& Actions,
              bool Lasting, TShown Shown);
    // Takes a notice off the screen.
    void Close(uint Id);

signals:
    void ActionInvoked(uint Id, const QString& Key);
    void Closed(uint Id, uint Reason);
    // The server went away or another took its place: the notices it
    // showed are gone without a word, and their ids mean nothing to the
    // new one.
    void ServerChanged();

private slots:
    void OnActionInvoked(uint Id, const QString& Key);
    void OnNotificationClosed(uint Id, uint Reason);

private:
    struct TPending {
        TShown Shown;
        bool Settled = false;
    };
    void Notify(const QString& Summary, const QString& Body, const QList<TAction>& Actions,
                bool Lasting, const std::shared_ptr<TPending>& Pending);
    void Settle(TPending& Pending, uint Id);
};
