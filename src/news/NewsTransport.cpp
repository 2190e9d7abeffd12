#include "news/NewsTransport.h"

#include "news/HttpReplyReader.h"
#include "news/RouteLookup.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

namespace {

constexpr int MaxRedirects = 5;
// What the socket may hold unread: it stops taking bytes from the system
// until the reader has consumed them, so a flood costs no memory.
constexpr qint64 ReadBufferBytes = 64 * 1024;
constexpr int HttpPort = 80;

// Shown in the news window's status bar.
const char* const ColonInProxyUser = QT_TRANSLATE_NOOP(
    "NewsTransport", "Not sent: the proxy user name contains \":\", which HTTP cannot pass on");

bool IsRedirect(int Status) {
    return Status == 301 || Status == 302 || Status == 303 || Status == 307 || Status == 308;
}

bool IsHttp(const QUrl& Url) {
    return Url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
}

bool SameServer(const QUrl& A, const QUrl& B) {
    return IsHttp(A) && IsHttp(B) && A.host().compare(B.host(), Qt::CaseInsensitive) == 0 &&
           A.port(HttpPort) == B.port(HttpPort);
}

bool IsSafeTarget(const QUrl& Url) {
    // A request line or header is never split by what an address holds.
    const auto encoded = Url.toEncoded();
    return !encoded.contains('\r') && !encoded.contains('\n') && !encoded.contains(' ') &&
           !encoded.contains('\0');
}

QByteArray UserAgent() {
    const auto version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QByteArray("Moonleaf") : "Moonleaf/" + version.toLatin1();
}

QByteArray HostHeader(const QUrl& Url) {
    auto host = Url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']'; // IPv6
    if (Url.port() != -1)
        host += ':' + QByteArray::number(Url.port());
    return host;
}

// The request head: origin form to the server itself, absolute form to an
// HTTP proxy. Identity coding: the body is read as 8-bit text, and a body cut
// short must show as cut, not decode to a plausible prefix.
QByteArray RequestHead(const QUrl& Url, const TRoute& Route) {
    const bool viaHttpProxy = Route.Proxy == TProxyKind::Http;
    QByteArray target;
    if (viaHttpProxy) {
        target = Url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment).toEncoded();
    } else {
        target = Url.adjusted(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment)
                     .toEncoded();
        if (!target.startsWith('/'))
            target.prepend('/');
    }
    QByteArray head = "GET " + target + " HTTP/1.0\r\n";
    head += "Host: " + HostHeader(Url) + "\r\n";
    head += "User-Agent: " + UserAgent() + "\r\n";
    head += "Accept-Encoding: identity\r\n";
    head += "Connection: close\r\n";
    if (viaHttpProxy && !Route.ProxyUser.isEmpty()) {
        const auto credentials =
            (Route.ProxyUser + QLatin1Char(':') + Route.ProxyPassword).toUtf8();
        head += "Proxy-Authorization: Basic " + credentials.toBase64() + "\r\n";
    }
    return head + "\r\n";
}

// One GET, from the route look-up to the verdict on the last byte, driven by
// the signals of its timer, the look-up and its socket. Lives as a child of
// the owner until it has called Done.
class THttpRequest : public QObject {
public:
    THttpRequest(const QUrl& Url, int TimeoutMs, qint64 MaxBytes, THttpDone Done, QObject* Owner)
        : QObject(Owner), FUrl(Url), FMaxBytes(MaxBytes), FReader(MaxBytes),
          FDone(std::move(Done)) {
        // The deadline comes first: every later step only shortens the wait.
        FDeadline.setSingleShot(true);
        FDeadline.setTimerType(Qt::PreciseTimer); // a coarse one may fire 5 % late
        connect(&FDeadline, &QTimer::timeout, this, [this] {
            THttpResult late;
            late.Unanswered = FConnected;
            Finish(late);
        });
        FDeadline.start(std::max(TimeoutMs, 0));
    }

    ~THttpRequest() override {
        if (FRouteQuery)
            FRouteQuery->Cancel();
    }

    void Start() {
        if (!FUrl.isValid() || !IsHttp(FUrl) || FUrl.host().isEmpty() || !IsSafeTarget(FUrl)) {
            // Done never runs inside HttpGet: the caller is still setting up.
            QMetaObject::invokeMethod(
                this, [this] { Finish({}); }, Qt::QueuedConnection);
            return;
        }
        FRouteQuery = LookUpRoute(FUrl, this, [this](const TRoute& Route) { RouteFound(Route); });
    }

private:
    void RouteFound(const TRoute& Route) {
        FRouteQuery.reset();
        FRoute = Route;
        // Basic credentials join user and password with ':': a user name
        // holding one would reach the proxy as another user.
        if (FRoute.Proxy == TProxyKind::Http && FRoute.ProxyUser.contains(QLatin1Char(':'))) {
            Finish({THttpOutcome::Refused,
                    {},
                    QCoreApplication::translate("NewsTransport", ColonInProxyUser)});
            return;
        }
        Connect(0);
    }

    // Connects to the route's address at Index; the next one is tried when
    // this one cannot be reached.
    void Connect(qsizetype Index) {
        if (Index >= FRoute.Addresses.size()) {
            Finish({});
            return;
        }
        DropSocket();
        FAddress = Index;
        FConnected = false;
        FReader = THttpReplyReader(FMaxBytes);
        FSocket = new QTcpSocket(this);
        FSocket->setReadBufferSize(ReadBufferBytes);
        const auto& address = FRoute.Addresses[Index];
        if (FRoute.Proxy == TProxyKind::Socks5) {
            // The proxy by its address, so that the socket looks nothing up
            // on its own; the server by its name, which the proxy resolves.
            FSocket->setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, address.toString(),
                                            FRoute.Port, FRoute.ProxyUser, FRoute.ProxyPassword));
        } else {
            FSocket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        }
        connect(FSocket, &QTcpSocket::connected, this, [this] {
            FConnected = true;
            FSocket->write(RequestHead(FUrl, FRoute));
        });
        connect(FSocket, &QTcpSocket::readyRead, this, [this] { Drain(); });
        connect(FSocket, &QTcpSocket::disconnected, this, [this] { PeerClosed(); });
        connect(FSocket, &QTcpSocket::errorOccurred, this,
                [this](QAbstractSocket::SocketError Error) { SocketError(Error); });
        if (FRoute.Proxy == TProxyKind::Socks5)
            FSocket->connectToHost(FUrl.host(), static_cast<quint16>(FUrl.port(HttpPort)));
        else
            FSocket->connectToHost(address, FRoute.Port);
    }

    void SocketError(QAbstractSocket::SocketError Error) {
        if (Error == QAbstractSocket::RemoteHostClosedError) {
            PeerClosed();
        } else if (!FConnected) {
            Connect(FAddress + 1);
        } else {
            Finish({}); // the reader's verdict so far is no reply
        }
    }

    // Every handler reads only what the socket holds (at most
    // ReadBufferBytes), and the reader refuses a head, chunk line or body
    // past its caps at once, so nothing the peer sends outruns the deadline.
    void Drain() {
        const auto* socket = FSocket;
        while (FSocket == socket && socket->bytesAvailable() > 0) {
            // An ended response either finishes the request, whose Done may
            // destroy this, or reconnects for a redirect: nothing more to read.
            if (FReader.Feed(FSocket->read(ReadBufferBytes)) != THttpReplyReader::TState::Reading) {
                ResponseEnded();
                return;
            }
        }
    }

    void PeerClosed() {
        const auto* socket = FSocket;
        Drain();
        if (FSocket != socket || FReader.State() != THttpReplyReader::TState::Reading)
            return;
        FReader.Close();
        ResponseEnded();
    }

    void ResponseEnded() {
        switch (FReader.State()) {
        case THttpReplyReader::TState::Done:
            if (IsRedirect(FReader.Status()) && !FReader.Location().isEmpty() &&
                FRedirects < MaxRedirects) {
                const auto next =
                    FUrl.resolved(QUrl::fromEncoded(FReader.Location(), QUrl::StrictMode));
                if (next.isValid() && SameServer(FUrl, next) && IsSafeTarget(next)) {
                    ++FRedirects;
                    FUrl = next;
                    Connect(0); // the same server by the same route
                    return;
                }
            }
            // A coded body is a reply, but not text the service sent; a
            // redirect elsewhere is answered by its own page.
            Finish({THttpOutcome::Reply, FReader.Encoded() ? QByteArray() : FReader.Body(), {}});
            return;
        case THttpReplyReader::TState::Oversize:
            Finish({THttpOutcome::Oversize, {}, {}});
            return;
        default:
            Finish({}); // cut short or malformed
            return;
        }
    }

    // Closed at once, unread bytes and all: nothing reads for this request
    // once it has ended.
    void DropSocket() {
        if (!FSocket)
            return;
        FSocket->disconnect(this);
        FSocket->abort();
        // Perhaps inside one of its own signals: deleted from the event
        // loop, and no longer a child that the owner's end would delete now.
        FSocket->setParent(nullptr);
        FSocket->deleteLater();
        FSocket = nullptr;
    }

    void Finish(THttpResult Result) {
        if (!FDone)
            return; // once
        FDeadline.stop();
        if (FRouteQuery)
            FRouteQuery->Cancel();
        DropSocket();
        auto done = std::exchange(FDone, nullptr);
        deleteLater();
        done(Result);
    }

    QUrl FUrl;
    const qint64 FMaxBytes;
    THttpReplyReader FReader;
    THttpDone FDone; // empty once called
    QTimer FDeadline;
    std::shared_ptr<TRouteQuery> FRouteQuery;
    TRoute FRoute;
    qsizetype FAddress = 0; // of the connection in FSocket
    QTcpSocket* FSocket = nullptr;
    bool FConnected = false; // FSocket reached its peer
    int FRedirects = 0;
};

} // namespace

void HttpGet(const QString& Address, QObject* Owner, int TimeoutMs, qint64 MaxBytes,
             THttpDone Done) {
    (new THttpRequest(QUrl(Address), TimeoutMs, MaxBytes, std::move(Done), Owner))->Start();
}
