#include "AwaitRequest.h"
#include "TTestHttpServer.h"
#include "TTestSocks5Server.h"
#include "news/NewsProtocol.h"
#include "news/NewsTransport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const QByteArray Body = QByteArray(NewsServiceMarker) + "\r\nhttp://sites.test/\r\nmoon<|>Moon\r\n";
const QByteArray Answer = TTestHttpServer::Response(200, Body);
const QByteArray Path(SitesRequestPath);
// A server the machine cannot resolve: only a proxy can reach it.
const QString RemoteAddress = QStringLiteral("http://news.test:8080") + SitesRequestPath;
// The deadline and some scheduling on a loaded machine.
constexpr qint64 RequestBoundMs = NewsRequestTimeoutMs + 300;
// Longer than any event-loop turn of a client that never blocks, far
// shorter than a proxy or name look-up on the GUI thread.
constexpr qint64 MaxEventGapMs = 100;
const char* const ProxyVariables[] = {"http_proxy", "HTTP_PROXY", "all_proxy",
                                      "ALL_PROXY",  "no_proxy",   "NO_PROXY"};

struct TTimedResult {
    THttpResult Result;
    qint64 ElapsedMs = 0;
    qint64 LongestGapMs = 0; // between ticks of a 10 ms timer meanwhile
};

// One GET, timed, with the event loop's pauses measured while it runs.
TTimedResult TimedGet(const QString& Address) {
    TTimedResult timed;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        timed.LongestGapMs = std::max(timed.LongestGapMs, sinceTick.restart());
    });
    QObject owner;
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    ticker.start(10);
    const bool ended = AwaitRequest([&](std::function<void()> Done) {
        HttpGet(Address, &owner, NewsRequestTimeoutMs, MaxReplyBytes,
                [&timed, Done](const THttpResult& Result) {
                    timed.Result = Result;
                    Done();
                });
        return true;
    });
    timed.ElapsedMs = clock.elapsed();
    timed.LongestGapMs = std::max(timed.LongestGapMs, sinceTick.elapsed());
    if (!ended)
        timed.ElapsedMs = -1;
    return timed;
}

THttpResult Get(const QString& Address) {
    return TimedGet(Address).Result;
}

QString LocalAddress(const TTestHttpServer& Server, const QByteArray& Target = Path) {
    return QStringLiteral("http://") + Server.HostAndPort() + QString::fromLatin1(Target);
}

enum class TProxySetUp { None, Http, Socks5, PacAnswersLate, PacNeverAnswers };

} // namespace

Q_DECLARE_METATYPE(TProxySetUp)
Q_DECLARE_METATYPE(THttpOutcome)

// The GET of the news client: what it sends, the desktop's proxies, the one
// deadline over everything a request does, redirects, and an exit while a
// proxy look-up hangs.
class TestNewsTransport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void requestIsPlainHttp10();
    void doneComesFromTheEventLoopOnce();
    void proxySetUps_data();
    void proxySetUps();
    void loopbackServerBypassesTheProxy();
    void noProxyStarMeansNoProxy();
    void proxyUserWithAColonIsRefused();
    void silentServerEndsAtTheDeadline();
    void redirectsOnlyToTheSameServer_data();
    void redirectsOnlyToTheSameServer();
    void ownerGoneEndsTheRequest();
    void exitWhileAProxyLookUpHangs();
};

void TestNewsTransport::init() {
    for (const char* name : ProxyVariables)
        qunsetenv(name);
}

void TestNewsTransport::cleanup() {
    init();
}

void TestNewsTransport::requestIsPlainHttp10() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(QByteArray(), Answer);
    const auto result = Get(LocalAddress(server, "/cgi-bin/OrvantaAppNewsBlock.cgi?N=3"));
    QCOMPARE(result.Outcome, THttpOutcome::Reply);
    QCOMPARE(result.Body, Body);
    const auto head = server.LastHead();
    QVERIFY2(head.startsWith("GET /cgi-bin/OrvantaAppNewsBlock.cgi?N=3 HTTP/1.0\r\n"),
             head.constData());
    QVERIFY2(head.contains("\r\nHost: " + server.HostAndPort().toLatin1() + "\r\n"),
             head.constData());
    // The body is read as 8-bit text: no compressed or otherwise coded body.
    QVERIFY2(head.contains("\r\nAccept-Encoding: identity\r\n"), head.constData());
}

void TestNewsTransport::doneComesFromTheEventLoopOnce() {
    // Even a request that cannot start calls back later, never inside
    // HttpGet, where its caller is still setting up.
    QObject owner;
    int calls = 0;
    HttpGet(QStringLiteral("ftp://127.0.0.1/x"), &owner, NewsRequestTimeoutMs, MaxReplyBytes,
            [&](const THttpResult& Result) {
                ++calls;
                QCOMPARE(Result.Outcome, THttpOutcome::NoReply);
            });
    QCOMPARE(calls, 0);
    QTRY_COMPARE(calls, 1);
    QTest::qWait(50);
    QCOMPARE(calls, 1);
}

void TestNewsTransport::proxySetUps_data() {
    QTest::addColumn<TProxySetUp>("setUp");
    QTest::addColumn<THttpOutcome>("outcome");
    QTest::newRow("none") << TProxySetUp::None << THttpOutcome::Reply;
    QTest::newRow("HTTP proxy") << TProxySetUp::Http << THttpOutcome::Reply;
    QTest::newRow("SOCKS5 proxy") << TProxySetUp::Socks5 << THttpOutcome::Reply;
    // The proxy look-up itself waits for these; the request does not.
    QTest::newRow("PAC file after 6 s") << TProxySetUp::PacAnswersLate << THttpOutcome::NoReply;
    QTest::newRow("PAC file never") << TProxySetUp::PacNeverAnswers << THttpOutcome::NoReply;
}

void TestNewsTransport::proxySetUps() {
    QFETCH(TProxySetUp, setUp);
    QFETCH(THttpOutcome, outcome);
    // Each server closes its connections when the row ends, which frees a
    // look-up still waiting for a PAC file.
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(QByteArray(), Answer);
    TTestSocks5Server socks(Answer);
    QVERIFY(socks.Listen());
    const auto pac = TTestHttpServer::Response(
        200, "function FindProxyForURL(url, host) { return \"DIRECT\"; }\n",
        "application/x-ns-proxy-autoconfig");
    server.SetResponse("/proxy.pac", pac);

    auto address = RemoteAddress;
    switch (setUp) {
    case TProxySetUp::None:
        address = LocalAddress(server);
        break;
    case TProxySetUp::Http:
        qputenv("http_proxy", "http://" + server.HostAndPort().toLatin1());
        break;
    case TProxySetUp::Socks5:
        qputenv("http_proxy", "socks5://127.0.0.1:" + QByteArray::number(socks.Port()));
        break;
    case TProxySetUp::PacAnswersLate:
        server.SetDelay(6000);
        qputenv("http_proxy", "pac+http://" + server.HostAndPort().toLatin1() + "/proxy.pac");
        break;
    case TProxySetUp::PacNeverAnswers:
        server.SetBehaviour(TTestHttpServer::TBehaviour::Silent);
        qputenv("http_proxy", "pac+http://" + server.HostAndPort().toLatin1() + "/proxy.pac");
        break;
    }
    const auto timed = TimedGet(address);
    qInfo("request %lld ms, longest event-loop pause %lld ms", timed.ElapsedMs, timed.LongestGapMs);
    QCOMPARE(timed.Result.Outcome, outcome);
    // A look-up that never ends reached no server: no server left it unanswered.
    QVERIFY(!timed.Result.Unanswered);
    QVERIFY2(timed.ElapsedMs >= 0 && timed.ElapsedMs <= RequestBoundMs,
             qPrintable(QString::number(timed.ElapsedMs)));
    QVERIFY2(timed.LongestGapMs <= MaxEventGapMs, qPrintable(QString::number(timed.LongestGapMs)));
    switch (setUp) {
    case TProxySetUp::Http:
        // An HTTP proxy gets the whole address, and the server's name as Host.
        QCOMPARE(server.Requests(), QList<QByteArray>{RemoteAddress.toLatin1()});
        QVERIFY(server.LastHead().contains("\r\nHost: news.test:8080\r\n"));
        break;
    case TProxySetUp::Socks5:
        // The proxy resolves the name: the machine does not know it.
        QCOMPARE(socks.LastTarget(), QByteArray("news.test:8080"));
        break;
    case TProxySetUp::PacAnswersLate:
    case TProxySetUp::PacNeverAnswers:
        QCOMPARE(server.Requests(), QList<QByteArray>{"/proxy.pac"});
        break;
    case TProxySetUp::None:
        break;
    }
}

void TestNewsTransport::noProxyStarMeansNoProxy() {
    // The proxy would answer; "*" sends the request straight to the news
    // server, whose name this machine does not know.
    TTestHttpServer proxy;
    QVERIFY(proxy.Listen());
    proxy.SetResponse(QByteArray(), Answer);
    qputenv("http_proxy", "http://" + proxy.HostAndPort().toLatin1());
    qputenv("no_proxy", "*");
    const auto timed = TimedGet(RemoteAddress);
    QCOMPARE(timed.Result.Outcome, THttpOutcome::NoReply);
    QVERIFY(proxy.Requests().isEmpty());
}

void TestNewsTransport::loopbackServerBypassesTheProxy() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(QByteArray(), Answer);
    qputenv("http_proxy", "http://127.0.0.1:" + QByteArray::number(TTestHttpServer::ClosedPort()));
    QCOMPARE(Get(LocalAddress(server)).Outcome, THttpOutcome::Reply);
}

void TestNewsTransport::proxyUserWithAColonIsRefused() {
    TTestHttpServer proxy;
    QVERIFY(proxy.Listen());
    proxy.SetResponse(QByteArray(), Answer);
    // Basic credentials join user and password with ':', so the user "a:b"
    // with the password "c" would reach the proxy as the user "a".
    qputenv("http_proxy", "http://a%3Ab:c@" + proxy.HostAndPort().toLatin1());
    const auto refused = Get(RemoteAddress);
    QCOMPARE(refused.Outcome, THttpOutcome::Refused);
    QCOMPARE(refused.Problem,
             "Not sent: the proxy user name contains \":\", which HTTP cannot pass on");
    QCOMPARE(proxy.Connections(), 0);

    qputenv("http_proxy", "http://a%20b:c%3Ad@" + proxy.HostAndPort().toLatin1());
    const auto sent = Get(RemoteAddress);
    QCOMPARE(sent.Outcome, THttpOutcome::Reply);
    QVERIFY(sent.Problem.isEmpty());
    QVERIFY2(proxy.LastHead().contains("\r\nProxy-Authorization: Basic " +
                                       QByteArray("a b:c:d").toBase64() + "\r\n"),
             proxy.LastHead().constData());
}

void TestNewsTransport::silentServerEndsAtTheDeadline() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetBehaviour(TTestHttpServer::TBehaviour::Silent);
    const auto timed = TimedGet(LocalAddress(server));
    QCOMPARE(timed.Result.Outcome, THttpOutcome::NoReply);
    QVERIFY(timed.Result.Unanswered); // it took the connection
    QVERIFY2(timed.ElapsedMs >= NewsRequestTimeoutMs - 50,
             qPrintable(QString::number(timed.ElapsedMs)));
    QVERIFY2(timed.ElapsedMs <= RequestBoundMs, qPrintable(QString::number(timed.ElapsedMs)));
    QVERIFY2(timed.LongestGapMs <= MaxEventGapMs, qPrintable(QString::number(timed.LongestGapMs)));
    QCOMPARE(server.Requests().size(), 1);
}

void TestNewsTransport::redirectsOnlyToTheSameServer_data() {
    QTest::addColumn<QByteArray>("location"); // %1: the server's port, %2: another one
    QTest::addColumn<QList<QByteArray>>("requests");
    QTest::addColumn<bool>("followed");
    QTest::newRow("path on the same server")
        << QByteArray(SitesRequestPath) << QList<QByteArray>{"/moved", Path} << true;
    QTest::newRow("full address of the same server")
        << QByteArray("http://127.0.0.1:%1") + SitesRequestPath << QList<QByteArray>{"/moved", Path}
        << true;
    // A remote server must not reach this machine's other services: another
    // port or another name of the same machine is another server.
    QTest::newRow("another port") << QByteArray("http://127.0.0.1:%2/admin")
                                  << QList<QByteArray>{"/moved"} << false;
    QTest::newRow("another name") << QByteArray("http://localhost:%1") + SitesRequestPath
                                  << QList<QByteArray>{"/moved"} << false;
    QTest::newRow("https") << QByteArray("https://127.0.0.1:%1") + SitesRequestPath
                           << QList<QByteArray>{"/moved"} << false;
    QTest::newRow("a loop ends after five")
        << QByteArray("/moved") << QList<QByteArray>(6, "/moved") << false;
}

void TestNewsTransport::redirectsOnlyToTheSameServer() {
    QFETCH(QByteArray, location);
    QFETCH(QList<QByteArray>, requests);
    QFETCH(bool, followed);
    TTestHttpServer server;
    QVERIFY(server.Listen());
    TTestHttpServer other;
    QVERIFY(other.Listen());
    other.SetResponse(QByteArray(), Answer);
    location.replace("%1", QByteArray::number(server.Port()));
    location.replace("%2", QByteArray::number(other.Port()));
    const QByteArray moved =
        "HTTP/1.0 302 Found\r\nLocation: " + location + "\r\nContent-Length: 6\r\n\r\nMoved\n";
    server.SetResponse("/moved", moved);
    server.SetResponse(Path, Answer);
    const auto result = Get(LocalAddress(server, "/moved"));
    QCOMPARE(server.Requests(), requests);
    QCOMPARE(other.Connections(), 0);
    // A redirect not followed is answered by its own page: no marker, a busy
    // server to the news window.
    QCOMPARE(result.Outcome, THttpOutcome::Reply);
    QCOMPARE(result.Body, followed ? Body : QByteArray("Moved\n"));
}

void TestNewsTransport::ownerGoneEndsTheRequest() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetBehaviour(TTestHttpServer::TBehaviour::Silent);
    bool called = false;
    {
        QObject owner;
        HttpGet(LocalAddress(server), &owner, NewsRequestTimeoutMs, MaxReplyBytes,
                [&](const THttpResult&) { called = true; });
        QTRY_COMPARE(server.Requests().size(), 1);
    }
    QTest::qWait(NewsRequestTimeoutMs + 200);
    QVERIFY(!called);
}

void TestNewsTransport::exitWhileAProxyLookUpHangs() {
    // The probe asks through a PAC address whose server never answers, gives
    // up after half a second and returns from main: it must end at once and
    // cleanly, whatever the look-up thread is still waiting for.
    TTestHttpServer pacServer;
    QVERIFY(pacServer.Listen());
    pacServer.SetBehaviour(TTestHttpServer::TBehaviour::Silent);
    QProcess probe;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("http_proxy"),
                       QStringLiteral("pac+http://%1/proxy.pac").arg(pacServer.HostAndPort()));
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    probe.start(QStringLiteral(NEWS_EXIT_PROBE), {RemoteAddress});
    QVERIFY(probe.waitForStarted());
    // The look-up is waiting for the PAC file when the probe ends.
    QTRY_COMPARE(pacServer.Requests(), QList<QByteArray>{"/proxy.pac"});
    QTRY_VERIFY_WITH_TIMEOUT(probe.state() == QProcess::NotRunning, 10000);
    qInfo("the probe ended after %lld ms", clock.elapsed());
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(probe.readAllStandardOutput(), QByteArray("no reply\n"));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(TestNewsTransport)
#include "test_NewsTransport.moc"
