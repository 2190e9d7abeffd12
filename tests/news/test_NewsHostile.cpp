#include "AwaitRequest.h"
#include "news/NewsProtocol.h"
#include "news/TNewsManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <atomic>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define MOONLEAF_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOONLEAF_ASAN 1
#endif
#endif

namespace {

const QByteArray Marker(NewsServiceMarker);
constexpr qint64 RequestBoundMs = NewsRequestTimeoutMs + 300;
constexpr qint64 PeakRssBytes = 64 * 1024 * 1024;
constexpr int ThreadSettleMs = 1000;
// Longer than any event-loop turn of a working client, far shorter than the
// freezes of a client that waits for its reading thread.
#ifdef MOONLEAF_ASAN
constexpr qint64 MaxEventGapMs = 1500; // parsing a megabyte runs slower there
#else
constexpr qint64 MaxEventGapMs = 500;
#endif
constexpr qint64 OneGiB = qint64(1) << 30;

// Bytes to a connection of the server; false once the client is gone.
using TSend = std::function<bool(const QByteArray&)>;
// What the server does on a connection, given the request's path.
using TScript = std::function<void(const TSend& Send, const QByteArray& Path)>;

int ThreadCount() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

qint64 PeakRss() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// A misbehaving server on a thread of its own, on 127.0.0.1: it serves the
// two connections of an update one after the other with its script and then
// stops. It writes with plain blocking sockets, as fast as the client takes
// the bytes, whatever the client's event loop does; every loop is bounded,
// and a write to a client that has gone fails and ends the script.
class THostileServer {
public:
    explicit THostileServer(TScript Script) : FScript(std::move(Script)) {
        FListener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(FListener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(FListener, 4) != 0 ||
            getsockname(FListener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            qFatal("no listening socket");
        FPort = ntohs(address.sin_port);
        FLife.start();
        FThread = std::thread([this] { Run(); });
    }
    ~THostileServer() {
        FThread.join();
        close(FListener);
    }

    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(FPort); }

private:
    static constexpr int Connections = 2;
    static constexpr int AcceptWaitMs = 8000;
    static constexpr int SendTimeoutS = 4;
    // However fast a broken client reads on, the server stops writing then.
    static constexpr qint64 LifetimeMs = 10000;

    void Run() {
        for (int i = 0; i < Connections; ++i) {
            pollfd waiting{FListener, POLLIN, 0};
            if (poll(&waiting, 1, AcceptWaitMs) <= 0)
                return;
            const int connection = accept(FListener, nullptr, nullptr);
            if (connection < 0)
                return;
            // A client that neither reads nor closes cannot hold the thread.
            timeval timeout{SendTimeoutS, 0};
            setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            const auto path = ReadRequestPath(connection);
            const TSend send = [this, connection](const QByteArray& Bytes) {
                if (FLife.hasExpired(LifetimeMs))
                    return false;
                qsizetype sent = 0;
                while (sent < Bytes.size()) {
                    const auto n = ::send(connection, Bytes.constData() + sent,
                                          size_t(Bytes.size() - sent), MSG_NOSIGNAL);
                    if (n <= 0)
                        return false;
                    sent += n;
                }
                return true;
            };
            FScript(send, path);
            close(connection);
        }
    }

    static QByteArray ReadRequestPath(int Connection) {
        QByteArray request;
        char buffer[1024];
        while (!request.contains("\r\n\r\n") && request.size() < 16384) {
            const auto n = recv(Connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, n);
        }
        return request.left(request.indexOf("\r\n")).split(' ').value(1).split('?').value(0);
    }

    TScript FScript;
    int FListener = -1;
    quint16 FPort = 0;
    QElapsedTimer FLife;
    std::thread FThread;
};

QByteArray Reply(const QByteArray& Body) {
    return "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(Body.size()) + "\r\n\r\n" +
           Body;
}

const QByteArray SitesBody = Marker + "\r\nhttp://s.test/dir\r\nmoon<|>Moon\r\n";

QByteArray NewsBody(const QByteArray& Title) {
    return Marker + "\r\nhttp://n.test/news\r\n12<|>http://n.test/12<|>" + Title + "\r\n";
}

// Sends Unit again and again until the client is gone or Total bytes went.
bool Flood(const TSend& Send, const QByteArray& Unit, qint64 Total = OneGiB) {
    for (qint64 sent = 0; sent < Total; sent += Unit.size()) {
        if (!Send(Unit))
            return false;
    }
    return true;
}

// What the news window's tree shows of the update: "text(children)" per
// top node.
QString TreeSummary(const TNewsManager& Manager) {
    if (Manager.Connected())
        return QStringLiteral("Project News(%1) Internet Sites(%2)")
            .arg(Manager.NewsItems().size())
            .arg(Manager.SiteItems().size());
    return Manager.ServerBusy() ? QStringLiteral("Server Busy/Unavailable(0)")
                                : QStringLiteral("Internet connection unavailable(0)");
}

const QString NoConnection = QStringLiteral("Internet connection unavailable(0)");
const QString Busy = QStringLiteral("Server Busy/Unavailable(0)");

} // namespace

Q_DECLARE_METATYPE(TScript)

// Servers that flood, trickle, cut short or overfill their replies: every
// request still ends within its time-out, the event loop keeps turning, the
// memory stays small, nothing reads on after the request, and the tree shows
// what the replies were worth.
class TestNewsHostile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileServers_data();
    void hostileServers();
};

void TestNewsHostile::initTestCase() {
    // The one look-up thread, started by the first request, stays: counted
    // before the rows count threads.
    QObject owner;
    TNewsManager manager(&owner);
    QVERIFY(AwaitRequest([&](std::function<void()> Done) {
        return manager.FetchSites(QStringLiteral("http://127.0.0.1:1/"), Done);
    }));
}

void TestNewsHostile::hostileServers_data() {
    QTest::addColumn<TScript>("script");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("firstNews"); // text of the first news node, if any

    const auto eachPath = [](QByteArray News, QByteArray Sites) -> TScript {
        return [=](const TSend& Send, const QByteArray& Path) {
            Send(Path == NewsRequestPath ? News : Sites);
        };
    };

    QTest::newRow("header flood") << TScript([](const TSend& Send, const QByteArray&) {
        if (Send("HTTP/1.0 200 OK\r\n"))
            Flood(Send, "X-Flood: " + QByteArray(1000, 'a') + "\r\n");
    }) << NoConnection << QString();
    QTest::newRow("endless status line") << TScript([](const TSend& Send, const QByteArray&) {
        if (Send("HTTP/1.0 200 "))
            Flood(Send, QByteArray(65536, 'a'));
    }) << NoConnection << QString();
    QTest::newRow("100-continue flood") << TScript([](const TSend& Send, const QByteArray&) {
        Flood(Send, "HTTP/1.1 100 Continue\r\n\r\n");
    }) << NoConnection << QString();
    QTest::newRow("trickle") << TScript([](const TSend& Send, const QByteArray&) {
        // A whole reply, one byte every 40 ms: it would take 3.6 s. A server
        // that is there but has not answered by the deadline is busy.
        const auto reply = Reply(SitesBody);
        for (const char byte : reply) {
            if (!Send(QByteArray(1, byte)))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
    }) << Busy << QString();
    QTest::newRow("1 GiB chunked") << TScript([](const TSend& Send, const QByteArray&) {
        if (Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"))
            Flood(Send, "10000\r\n" + QByteArray(65536, 'a') + "\r\n");
    }) << Busy << QString();
    QTest::newRow("bad chunk") << TScript([](const TSend& Send, const QByteArray& Path) {
        const auto body = Path == NewsRequestPath ? NewsBody("Twelve") : SitesBody;
        const auto cut = body.size() - 4; // inside the last line
        Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray::number(cut, 16) +
             "\r\n" + body.left(cut) + "\r\nZZ\r\n" + body.mid(cut) + "\r\n0\r\n\r\n");
    }) << NoConnection << QString();
    QTest::newRow("cut gzip") << TScript([](const TSend& Send, const QByteArray&) {
        // The first bytes of a gzip member, then the connection ends.
        const QByteArray member("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xb3\x89\x0e", 13);
        Send("HTTP/1.0 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 90\r\n\r\n" + member);
    }) << NoConnection << QString();
    QTest::newRow("1 MB title") << eachPath(Reply(NewsBody(QByteArray(1000000, 'T'))),
                                            Reply(SitesBody))
                                << "Project News(1) Internet Sites(1)"
                                << QString(MaxNodeTextChars - 1, QLatin1Char('T')) + QChar(0x2026);
    QTest::newRow("200,000 lines")
        << eachPath(Reply(NewsBody("Twelve")), Reply(Marker + "\r\nhttp://s.test/dir\r\n" +
                                                     QByteArray("<|>S\n").repeated(200000)))
        << QStringLiteral("Project News(1) Internet Sites(%1)").arg(MaxGroupItems) << "Twelve";
}

void TestNewsHostile::hostileServers() {
    QFETCH(TScript, script);
    QFETCH(QString, tree);
    QFETCH(QString, firstNews);

    const int threadsBefore = ThreadCount();
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    connect(&ticker, &QTimer::timeout, this,
            [&] { longestGap = std::max(longestGap, sinceTick.restart()); });

    QObject owner;
    TNewsManager manager(&owner);
    {
        THostileServer server(script);
        QElapsedTimer clock;
        const auto timed = [&](const std::function<bool(std::function<void()>)>& Request) {
            clock.start();
            sinceTick.start();
            ticker.start(20);
            if (!AwaitRequest(Request))
                return qint64(-1);
            ticker.stop();
            longestGap = std::max(longestGap, sinceTick.elapsed());
            return clock.elapsed();
        };
        const auto newsMs = timed([&](std::function<void()> Done) {
            return manager.FetchNews(server.Base() + QLatin1String(NewsRequestPath), NewsRequestN,
                                     Done);
        });
        const auto sitesMs = timed([&](std::function<void()> Done) {
            return manager.FetchSites(server.Base() + QLatin1String(SitesRequestPath), Done);
        });
        qInfo("requests %lld ms and %lld ms, longest event-loop gap %lld ms, peak RSS %lld MiB",
              newsMs, sitesMs, longestGap, PeakRss() >> 20);
        QVERIFY2(newsMs >= 0 && newsMs <= RequestBoundMs, qPrintable(QString::number(newsMs)));
        QVERIFY2(sitesMs >= 0 && sitesMs <= RequestBoundMs, qPrintable(QString::number(sitesMs)));
        QVERIFY2(longestGap < MaxEventGapMs, qPrintable(QString::number(longestGap)));

        // Nothing reads on after the requests: the server's writes fail and
        // its thread ends, and no thread of the client is left.
        QTRY_COMPARE_WITH_TIMEOUT(ThreadCount(), threadsBefore, ThreadSettleMs);
    }

    QCOMPARE(TreeSummary(manager), tree);
    if (!firstNews.isEmpty())
        QCOMPARE(manager.NewsItems().value(0).Title, firstNews);
#ifndef MOONLEAF_ASAN // the sanitizer's shadow memory is no measure of ours
    QVERIFY2(PeakRss() < PeakRssBytes, qPrintable(QString::number(PeakRss() >> 20) + " MiB"));
#endif
}

QTEST_MAIN(TestNewsHostile)
#include "test_NewsHostile.moc"
