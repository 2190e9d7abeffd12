#include "news/RouteLookup.h"

#include <QMetaObject>
#include <QObject>
#include <QScopeGuard>
#include <condition_variable>
#include <deque>
#include <netdb.h>
#include <optional>
#include <proxy.h>
#include <sys/socket.h>
#include <thread>

namespace {

constexpr quint16 HttpPort = 80;
constexpr quint16 SocksPort = 1080;

bool IsLoopbackHost(const QString& Host) {
    return Host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(Host).isLoopback();
}

// no_proxy "*": no proxy for any host, as curl, wget and the languages'
// libraries read it. libproxy 0.4 takes the star for a host's name and sends
// everything to the proxy, credentials and all.
bool NoProxyForAnyHost() {
    auto const value = qEnvironmentVariableIsSet("no_proxy") ? qEnvironmentVariable("no_proxy")
                                                              : qEnvironmentVariable("NO_PROXY");
    return value.trimmed() == QLatin1String("*");
}

// The C library's resolver, called here rather than through Qt: Qt's own
// look-ups run on a pool that the toolkit waits for when the program ends,
// so a resolver that hangs would hang the exit.
QList<QHostAddress> Resolve(const QString& Host) {
    if (const QHostAddress literal(Host); !literal.isNull())
        return {literal};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(QUrl::toAce(Host).constData(), nullptr, &hints, &found) != 0)
        return {};
    QList<QHostAddress> addresses;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        const QHostAddress address(entry->ai_addr);
        if (!address.isNull() && !addresses.contains(address))
            addresses.append(address);
    }
    freeaddrinfo(found);
    return addresses;
}

// The first proxy of libproxy's answer that a plain socket can use: direct,
// an HTTP proxy or a SOCKS5 one; anything else (HTTPS or SOCKS4 proxies) is
// passed over, and nothing usable means direct.
TRoute RouteFromProxies(char** Proxies, const QUrl& Url) {
    TRoute route;
    route.Port = static_cast<quint16>(Url.port(HttpPort));
    for (int i = 0; Proxies != nullptr && Proxies[i] != nullptr; ++i) {
        const auto proxy = QUrl::fromEncoded(QByteArray(Proxies[i]));
        const auto scheme = proxy.scheme().toLower();
        if (scheme == QLatin1String("direct"))
            break;
        const bool http = scheme == QLatin1String("http");
        const bool socks = scheme == QLatin1String("socks5") || scheme == QLatin1String("socks");
        if ((!http && !socks) || proxy.host().isEmpty())
            continue;
        route.Proxy = http ? TProxyKind::Http : TProxyKind::Socks5;
        route.ProxyUser = proxy.userName(QUrl::FullyDecoded);
        route.ProxyPassword = proxy.password(QUrl::FullyDecoded);
        route.Port = static_cast<quint16>(proxy.port(http ? HttpPort : SocksPort));
        route.Addresses = Resolve(proxy.host());
        return route;
    }
    route.Addresses = Resolve(Url.host());
    return route;
}

// The one look-up thread. Never destroyed and never joined: a look-up may
// hang in libproxy or the resolver for as long as a server keeps it waiting,
// and nothing at the program's end may wait for it or free what it uses.
class TLookupThread {
public:
    static TLookupThread& Instance() {
        static auto* const instance = new TLookupThread();
        return *instance;
    }

    void Post(std::shared_ptr<TRouteQuery> Query) {
        const std::lock_guard lock(FMutex);
        // Queries given up while a look-up hung would pile up otherwise.
        std::erase_if(FQueue, [](const auto& Queued) { return Queued->Cancelled(); });
        FQueue.push_back(std::move(Query));
        if (!FStarted) {
            std::thread([this] { Run(); }).detach();
            FStarted = true;
        }
        FWake.notify_one();
    }

private:
    TLookupThread() = default;

    void Run() {
        for (;;) {
            std::shared_ptr<TRouteQuery> query;
            {
                std::unique_lock lock(FMutex);
                FWake.wait(lock, [this] { return !FQueue.empty(); });
                query = std::move(FQueue.front());
                FQueue.pop_front();
            }
            if (!query->Cancelled())
                if (auto route = Route(*query))
                    query->Deliver(std::move(*route));
        }
    }

    // Nothing for a query given up while its proxy was looked up: the name
    // look-up after it would only hold up the queries waiting behind.
    std::optional<TRoute> Route(TRouteQuery& Query) {
        auto const& url = Query.Url();
        if (IsLoopbackHost(url.host()) || NoProxyForAnyHost()) {
            TRoute route;
            route.Port = static_cast<quint16>(url.port(HttpPort));
            route.Addresses = Resolve(url.host());
            return route;
        }
        // Made here, on first use: libproxy is not thread-safe, and this is
        // the only thread that ever calls it.
        if (FFactory == nullptr)
            FFactory = px_proxy_factory_new();
        char** proxies = FFactory != nullptr
                             ? px_proxy_factory_get_proxies(FFactory, url.toEncoded().constData())
                             : nullptr;
        auto const freeProxies = qScopeGuard([proxies] {
            if (proxies != nullptr)
                px_proxy_factory_free_proxies(proxies);
        });
        if (Query.Cancelled())
            return std::nullopt;
        return RouteFromProxies(proxies, url);
    }

    std::mutex FMutex;
    std::condition_variable FWake;
    std::deque<std::shared_ptr<TRouteQuery>> FQueue;
    bool FStarted = false;
    pxProxyFactory* FFactory = nullptr; // the look-up thread's own
};

} // namespace

TRouteQuery::TRouteQuery(const QUrl& Url, QObject* Context, std::function<void(const TRoute&)> Done)
    : FUrl(Url), FContext(Context), FDone(std::move(Done)) {}

void TRouteQuery::Cancel() {
    std::function<void(const TRoute&)> done;
    {
        const std::lock_guard lock(FMutex);
        FContext = nullptr;
        done.swap(FDone); // its captures die here, on the context's thread
    }
}

bool TRouteQuery::Cancelled() {
    const std::lock_guard lock(FMutex);
    return FContext == nullptr;
}

void TRouteQuery::Deliver(const TRoute& Route) {
    // Posted under the lock: Cancel() cannot return, and the context cannot
    // go, in between. The call checks again, since a cancel may come after
    // the posting and before the call.
    const std::lock_guard lock(FMutex);
    if (FContext == nullptr)
        return;
    QMetaObject::invokeMethod(
        FContext,
        [self = shared_from_this(), Route] {
            std::function<void(const TRoute&)> done;
            {
                const std::lock_guard callLock(self->FMutex);
                if (self->FContext == nullptr)
                    return;
                done.swap(self->FDone);
                self->FContext = nullptr; // once
            }
            done(Route);
        },
        Qt::QueuedConnection);
}

std::shared_ptr<TRouteQuery> LookUpRoute(const QUrl& Url, QObject* Context,
                                         std::function<void(const TRoute&)> Done) {
    auto query = std::make_shared<TRouteQuery>(Url, Context, std::move(Done));
    TLookupThread::Instance().Post(query);
    return query;
}
