#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <list>
#include <memory>

class QSocketNotifier;
class QTimer;

// One copy of the program per user: a lock file stands in for the named
// mutex, a local socket of the same name for the message that nudges the
// copy that holds it. The lock of a copy that died without cleaning up is
// stale and taken over (the process it names no longer runs). The socket is
// a plain Unix socket watched by the event loop rather than Qt Network's
// local server: that library, and the proxy and Kerberos libraries behind
// it, would otherwise be mapped at every start for one knock.
class TInstanceGuard : public QObject {
    Q_OBJECT
public:
    // A knock is one short write right after connecting: a connection that
    // has said nothing for this long is closed, and no more than this many
    // are open at once (a new one closes the oldest).
    static constexpr int SilenceLimitMs = 1000;
    static constexpr int MaxOpenConnections = 8;

    explicit TInstanceGuard(const QString& Name, QObject* Parent = nullptr);
    ~TInstanceGuard() override;

    // True for the first copy: it now holds the lock and listens for the
    // others. False when another live copy holds it.
    bool Acquire();
    // What a second copy asks of the first: only to be noticed, or to show
    // its main window (a start from the applications menu).
    enum class TKnock { Nudge, Show };

    // Sent by a second copy; false when nobody was listening. A request to
    // show carries the activation token the desktop gave the second copy's
    // start (XDG_ACTIVATION_TOKEN), if it is a token: on Wayland only a
    // window activated with it may come to the front, and the second copy
    // ends without a window of its own to spend it on.
    bool NotifyFirstInstance(int TimeoutMs = 1000, TKnock Knock = TKnock::Nudge,
                             const QString& ActivationToken = {}) const;

    // Whether Token can be carried: 1 to 200 printable ASCII characters,
    // no blanks (what the desktops hand out).
    static bool CarriableToken(const QString& Token);

    QString LockFilePath() const;
    QString ServerName() const;

signals:
    void InstanceMessage();
    // A knock that asks for the main window, with the second copy's
    // activation token or none; InstanceMessage comes too.
    void ShowRequested(const QString& ActivationToken);

private:
    struct TConnection {
        int Fd;
        QSocketNotifier* Notifier;
        QTimer* Silence;
    };

    bool HalfMadeLockAbandoned() const;
    void Listen();
    void AcceptConnections();
    void ReadKnock(int Fd);
    void CloseConnection(int Fd);

    QString FName;
    std::unique_ptr<QLockFile> FLock;
    int FServer = -1;
    QSocketNotifier* FServerNotifier = nullptr;
    std::list<TConnection> FConnections; // oldest first
    bool FHeld = false;
};
