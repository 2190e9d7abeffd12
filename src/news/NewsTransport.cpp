#include "news/NewsHttp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

constexpr int MaxRedirects = 5;
// What the socket may hold unread: it stops taking bytes from the system
// until the reader has consumed them, so a flood costs no memory.
constexpr qint64 ReadBufferBytes = 64 * 1024;
constexpr quint16 HttpPort = 80;

bool IsTokenChar(char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(C);
}

bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}

QByteArray TrimBlanks(QByteArrayView Text) {
    qsizetype first = 0;
    qsizetype last = Text.size();
    while (first < last && IsBlank(Text[first]))
        ++first;
    while (last > first && IsBlank(Text[last - 1]))
        --last;
    return Text.sliced(first, last - first).toByteArray();
}

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

int HexDigit(char C) {
    if (IsDigit(C))
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

bool IsRedirect(int Status) {
    return Status == 301 || Status == 302 || Status == 303 || Status == 307 || Status == 308;
}

bool IsLoopbackHost(const QString& Host) {
    return Host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(Host).isLoopback();
}

// The desktop's proxy settings (http_proxy and the like), except for this
// machine: a news server on loopback is never reached through a proxy.
QNetworkProxy ProxyFor(const QUrl& Url) {
    if (IsLoopbackHost(Url.host()))
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const auto proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(Url));
    for (const auto& proxy : proxies) {
        switch (proxy.type()) {
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
        case QNetworkProxy::Socks5Proxy:
            if (!proxy.hostName().isEmpty())
                return proxy;
            break;
        case QNetworkProxy::NoProxy:
            return proxy;
        default:
            break;
        }
    }
    return QNetworkProxy(QNetworkProxy::NoProxy);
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
QByteArray RequestHead(const QUrl& Url, const QNetworkProxy& Proxy) {
    const bool viaHttpProxy =
        Proxy.type() == QNetworkProxy::HttpProxy || Proxy.type() == QNetworkProxy::HttpCachingProxy;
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
    if (viaHttpProxy && !Proxy.user().isEmpty()) {
        const auto credentials = (Proxy.user() + QLatin1Char(':') + Proxy.password()).toUtf8();
        head += "Proxy-Authorization: Basic " + credentials.toBase64() + "\r\n";
    }
    return head + "\r\n";
}

bool IsSafeTarget(const QUrl& Url) {
    // A request line or header is never split by what an address holds.
    const auto encoded = Url.toEncoded();
    return !encoded.contains('\r') && !encoded.contains('\n') && !encoded.contains(' ') &&
           !encoded.contains('\0');
}

struct TSingleResult {
    THttpResult Result;
    int Status = 0;
    QByteArray Location;
};

// One GET without redirects. The socket lives on this thread and is closed
// before this returns; the deadline holds whatever the peer sends, because
// every handler only reads what is buffered (at most ReadBufferBytes) and the
// reader refuses a head, chunk line or body past its caps at once.
TSingleResult GetOnce(const QUrl& Url, QObject* Owner, int TimeoutMs, qint64 MaxBytes) {
    if (!Url.isValid() || Url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 ||
        Url.host().isEmpty() || !IsSafeTarget(Url) || TimeoutMs <= 0)
        return {};
    const auto proxy = ProxyFor(Url);
    const bool viaHttpProxy =
        proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::HttpCachingProxy;

    QPointer<QTcpSocket> socket = new QTcpSocket(Owner);
    socket->setReadBufferSize(ReadBufferBytes);
    // SOCKS is the socket's own business; an HTTP proxy is simply the peer.
    socket->setProxy(
        proxy.type() == QNetworkProxy::Socks5Proxy ? proxy : QNetworkProxy(QNetworkProxy::NoProxy));

    THttpReplyReader reader(MaxBytes);
    bool ended = false; // the reader reached a verdict or the connection failed
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer); // a coarse one may fire 5 % late
    const auto end = [&] {
        ended = true;
        wait.quit();
    };
    const auto drain = [&] {
        while (!ended && socket && socket->bytesAvailable() > 0) {
            const auto bytes = socket->read(ReadBufferBytes);
            if (reader.Feed(bytes) != THttpReplyReader::TState::Reading)
                end();
        }
    };
    const auto closed = [&] {
        if (ended)
            return;
        drain();
        if (!ended) {
            reader.Close();
            end();
        }
    };
    QObject::connect(&deadline, &QTimer::timeout, &wait, end);
    QObject::connect(socket, &QTcpSocket::connected, &wait,
                     [&] { socket->write(RequestHead(Url, proxy)); });
    QObject::connect(socket, &QTcpSocket::readyRead, &wait, drain);
    QObject::connect(socket, &QTcpSocket::disconnected, &wait, closed);
    QObject::connect(socket, &QTcpSocket::errorOccurred, &wait,
                     [&](QAbstractSocket::SocketError Error) {
                         if (Error == QAbstractSocket::RemoteHostClosedError)
                             closed();
                         else
                             end(); // the reader's verdict so far stands
                     });
    // The owner going away (the window destroyed during the wait) ends the wait.
    QObject::connect(socket, &QObject::destroyed, &wait, &QEventLoop::quit);

    deadline.start(TimeoutMs);
    if (viaHttpProxy)
        socket->connectToHost(proxy.hostName(), proxy.port());
    else
        socket->connectToHost(Url.host(), static_cast<quint16>(Url.port(HttpPort)));
    if (!ended && socket)
        wait.exec();
    deadline.stop();
    if (!socket)
        return {};
    // Closed at once, unread bytes and all: nothing reads for this request
    // after it returned.
    socket->abort();
    delete socket;

    TSingleResult single;
    switch (reader.State()) {
    case THttpReplyReader::TState::Done:
        single.Result.Outcome = THttpOutcome::Reply;
        // A coded body is a reply, but not text the service sent.
        if (!reader.Encoded())
            single.Result.Body = reader.Body();
        single.Status = reader.Status();
        single.Location = reader.Location();
        break;
    case THttpReplyReader::TState::Oversize:
        single.Result.Outcome = THttpOutcome::Oversize;
        break;
    default:
        break; // cut short, malformed or timed out: no reply
    }
    return single;
}

} // namespace

THttpReplyReader::THttpReplyReader(qint64 MaxBody) : FMaxBody(MaxBody) {}

THttpReplyReader::TState THttpReplyReader::Feed(QByteArrayView Bytes) {
    if (FState != TState::Reading)
        return FState;
    FPending.append(Bytes);
    Step();
    if (FState == TState::Reading)
        FPending.remove(0, FPos);
    else
        FPending.clear();
    FPos = 0;
    return FState;
}

THttpReplyReader::TState THttpReplyReader::Close() {
    if (FState == TState::Reading) {
        if (FPart == TPart::UntilClose)
            FState = TState::Done;
        else
            Fail(); // the framing promised more
    }
    FPending.clear();
    return FState;
}

qsizetype THttpReplyReader::TakeLine(qsizetype Cap, QByteArray& Line) {
    const auto available = FPending.size() - FPos;
    const auto newline = FPending.indexOf('\n', FPos);
    if (newline < 0) {
        if (available > Cap)
            Fail();
        return -1;
    }
    const auto consumed = newline + 1 - FPos;
    if (consumed > Cap) {
        Fail();
        return -1;
    }
    auto end = newline;
    if (end > FPos && FPending[end - 1] == '\r')
        --end;
    Line = FPending.sliced(FPos, end - FPos);
    FPos = newline + 1;
    // A lone CR or a NUL inside a line is how responses are smuggled.
    if (Line.contains('\r') || Line.contains('\0')) {
        Fail();
        return -1;
    }
    return consumed;
}

void THttpReplyReader::Step() {
    QByteArray line;
    while (FState == TState::Reading) {
        const auto available = FPending.size() - FPos;
        switch (FPart) {
        case TPart::Head:
        case TPart::Trailer: {
            const auto consumed = TakeLine(MaxHeadBytes - FHeadBytes, line);
            if (consumed < 0)
                return;
            FHeadBytes += consumed;
            if (FPart == TPart::Head)
                HeadLine(line);
            else if (line.isEmpty())
                FState = TState::Done;
            else if (line.indexOf(':') <= 0 || IsBlank(line[0]))
                Fail();
            break;
        }
        case TPart::Length:
        case TPart::ChunkData: {
            if (available == 0)
                return;
            const auto take = std::min<qint64>(FRemaining, available);
            Append(QByteArrayView(FPending).sliced(FPos, take));
            FPos += take;
            FRemaining -= take;
            if (FRemaining == 0) {
                if (FPart == TPart::Length)
                    FState = FState == TState::Reading ? TState::Done : FState;
                else
                    FPart = TPart::ChunkEnd;
            }
            break;
        }
        case TPart::UntilClose:
            if (available == 0)
                return;
            Append(QByteArrayView(FPending).sliced(FPos));
            FPos = FPending.size();
            break;
        case TPart::ChunkSize: {
            if (TakeLine(MaxChunkLineBytes, line) < 0)
                return;
            ChunkSizeLine(line);
            break;
        }
        case TPart::ChunkEnd:
            // The data of a chunk ends with a line break, nothing else.
            if (available == 0)
                return;
            if (FPending[FPos] == '\n') {
                FPos += 1;
                FPart = TPart::ChunkSize;
            } else if (FPending[FPos] != '\r') {
                Fail();
            } else if (available < 2) {
                return;
            } else if (FPending[FPos + 1] == '\n') {
                FPos += 2;
                FPart = TPart::ChunkSize;
            } else {
                Fail();
            }
            break;
        }
    }
}

void THttpReplyReader::HeadLine(const QByteArray& Line) {
    if (FStatus == 0) {
        // "HTTP/1.x NNN" and an optional reason: anything else is no HTTP.
        const bool valid = Line.size() >= 12 && Line.startsWith("HTTP/1.") && IsDigit(Line[7]) &&
                           Line[8] == ' ' && Line[9] >= '1' && Line[9] <= '5' &&
                           IsDigit(Line[10]) && IsDigit(Line[11]) &&
                           (Line.size() == 12 || Line[12] == ' ');
        if (!valid) {
            Fail();
            return;
        }
        FStatus = Line.mid(9, 3).toInt();
    } else if (Line.isEmpty()) {
        EndOfHead();
    } else {
        HeaderField(Line);
    }
}

void THttpReplyReader::HeaderField(const QByteArray& Line) {
    const auto colon = Line.indexOf(':');
    if (colon <= 0) {
        Fail();
        return;
    }
    const auto name = Line.left(colon).toLower();
    for (const char c : name) {
        if (!IsTokenChar(c)) { // folded lines and blanks before the colon too
            Fail();
            return;
        }
    }
    const auto value = TrimBlanks(QByteArrayView(Line).sliced(colon + 1));
    if (name == "content-length") {
        // Digits only: "1, 2", signs and blanks inside are refused, and two
        // different lengths make the framing ambiguous.
        constexpr qsizetype MaxLengthDigits = 18; // fits qint64
        if (value.isEmpty() || value.size() > MaxLengthDigits ||
            !std::all_of(value.begin(), value.end(), IsDigit)) {
            Fail();
            return;
        }
        const auto length = value.toLongLong();
        if (FContentLength >= 0 && FContentLength != length) {
            Fail();
            return;
        }
        FContentLength = length;
    } else if (name == "transfer-encoding") {
        // Only a single "chunked" can be framed; any other coding cannot.
        if (value.toLower() != "chunked" || FChunked) {
            Fail();
            return;
        }
        FChunked = true;
    } else if (name == "content-encoding") {
        const auto coding = value.toLower();
        if (!coding.isEmpty() && coding != "identity")
            FEncoded = true;
    } else if (name == "location") {
        FLocation = value;
    }
}

void THttpReplyReader::EndOfHead() {
    if (FStatus < 200) {
        // An interim response ("100 Continue"): the real one follows, within
        // the same head allowance. 101 would switch protocols nobody asked for.
        if (FStatus == 101) {
            Fail();
            return;
        }
        FStatus = 0;
        FContentLength = -1;
        FChunked = false;
        FEncoded = false;
        FLocation.clear();
        return;
    }
    if (FStatus == 204 || FStatus == 304) {
        FState = TState::Done;
        return;
    }
    if (FChunked && FContentLength >= 0) {
        Fail(); // two framings: which one a proxy believed is anybody's guess
        return;
    }
    if (FChunked) {
        FPart = TPart::ChunkSize;
    } else if (FContentLength > FMaxBody) {
        Stop(TState::Oversize);
    } else if (FContentLength == 0) {
        FState = TState::Done;
    } else if (FContentLength > 0) {
        FRemaining = FContentLength;
        FPart = TPart::Length;
    } else {
        FPart = TPart::UntilClose;
    }
}

void THttpReplyReader::ChunkSizeLine(const QByteArray& Line) {
    qint64 size = 0;
    qsizetype i = 0;
    for (; i < Line.size() && HexDigit(Line[i]) >= 0; ++i) {
        size = size * 16 + HexDigit(Line[i]);
        if (size > FMaxBody) { // also keeps the sum from overflowing
            Stop(TState::Oversize);
            return;
        }
    }
    if (i == 0) {
        Fail();
        return;
    }
    while (i < Line.size() && IsBlank(Line[i]))
        ++i;
    if (i < Line.size() && Line[i] != ';') {
        Fail(); // only extensions may follow the size
        return;
    }
    if (size == 0) {
        FPart = TPart::Trailer;
    } else if (FBody.size() + size > FMaxBody) {
        Stop(TState::Oversize);
    } else {
        FRemaining = size;
        FPart = TPart::ChunkData;
    }
}

void THttpReplyReader::Stop(TState Verdict) {
    FState = Verdict;
    if (Verdict != TState::Done)
        FBody = QByteArray(); // a response that is none holds no memory either
}

void THttpReplyReader::Append(QByteArrayView Bytes) {
    if (FBody.size() + Bytes.size() > FMaxBody) {
        Stop(TState::Oversize);
        return;
    }
    FBody.append(Bytes);
}

THttpResult HttpGet(const QString& Address, QObject* Owner, int TimeoutMs, qint64 MaxBytes) {
    QElapsedTimer clock;
    clock.start();
    QUrl url(Address);
    for (int redirects = 0;; ++redirects) {
        const auto left = TimeoutMs - static_cast<int>(clock.elapsed());
        auto single = GetOnce(url, Owner, left, MaxBytes);
        if (single.Result.Outcome != THttpOutcome::Reply || !IsRedirect(single.Status) ||
            single.Location.isEmpty() || redirects == MaxRedirects)
            return single.Result;
        // Plain http:// only, like the first request; a redirect elsewhere
        // is answered by its own page (no marker: a busy server).
        const auto next = url.resolved(QUrl::fromEncoded(single.Location, QUrl::StrictMode));
        if (!next.isValid() ||
            next.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 ||
            next.host().isEmpty())
            return single.Result;
        url = next;
    }
}
