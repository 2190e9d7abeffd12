#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

// How a connection reaches the news server: directly, through an HTTP proxy
// (which is sent the whole address) or through a SOCKS5 proxy (which is sent
// the server's name).
enum class TProxyKind { None, Http, Socks5 };

struct TRoute {
    TProxyKind Proxy = TProxyKind::None;
    QString ProxyUser;
    QString ProxyPassword;
    // The host the socket connects to, the proxy or the server itself: its
    // addresses in the resolver's order (empty when the name did not
    // resolve) and its port.
    QList<QHostAddress> Addresses;
    quint16 Port = 0;
};

// One look-up in flight; Cancel() before its context goes away.
class TRouteQuery : public std::enable_shared_from_this<TRouteQuery> {
public:
    TRouteQuery(const QUrl& Url, QObject* Context, std::function<void(const TRoute&)> Done);

    // From the context's thread: Done never runs after this returns.
    void Cancel();

    // For the look-up thread.
    const QUrl& Url() const { return FUrl; }
    bool Cancelled();
    void Deliver(const TRoute& Route);

private:
    const QUrl FUrl;
    std::mutex FMutex;
    QObject* FContext; // null once cancelled
    std::function<void(const TRoute&)> FDone;
};

// Looks up the route to Url away from the calling thread: the desktop's
// proxy for it (libproxy: the environment, the desktop's settings, a proxy
// auto-configuration file it may have to fetch) and the addresses of the host
// to connect to. Done then runs on Context's thread, from its event loop,
// never inside this call. A server on this machine is always reached
// directly.
//
// Look-ups run one at a time on a thread that nothing waits for, ever: a PAC
// server or a resolver that never answers holds that thread, never the
// caller, and never the program's exit. A look-up behind a hanging one
// waits, and its caller's own deadline ends the request.
std::shared_ptr<TRouteQuery> LookUpRoute(const QUrl& Url, QObject* Context,
                                         std::function<void(const TRoute&)> Done);
