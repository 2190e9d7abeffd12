/*
 * Exercises TNewsManager against local TTestHttpServer instances that serve canned replies per
 * request path. Most tests build a manager under a plain QObject owner and run an update
 * (FetchNews, then FetchSites, each awaited through AwaitRequest). They then read the
 * Connected/ServerBusy/Problem flags, the two item lists and the two page addresses. init swaps
 * the URL opener for one that records into FOpened, so OpenLink and OpenURL are observed without
 * starting anything, and cleanup drops it and the environment variables the tests set. The free
 * functions ServerReachable, OpenURL and NewsServerURL are tested through the server variable and
 * the recorder.
 */
#include "AwaitRequest.h"
#include "TTestHttpServer.h"
#include "news/NewsProtocol.h"
#include "news/TNewsManager.h"
#include "platform/Desktop.h"

#include <QTest>
#include <QTimer>

namespace {

const QByteArray Marker(NewsServiceMarker);
const QByteArray NewsPath(NewsRequestPath);
const QByteArray SitesPath(SitesRequestPath);

const QByteArray NewsBody = Marker + "\r\nhttp://news.test/page\r\n"
                                     "101<|>http://news.test/101<|>First\r\n"
                                     " 102 <|> http://news.test/102 <|> Second \r\n";
// A directory reply: the marker, the sites page, then "Anchor<|>Name" lines; unlike news fields
// these keep their blanks, so "moon <|> Moon " becomes "[moon ][ Moon ]" in AllItems.
const QByteArray SitesBody = Marker + "\r\nhttp://sites.test/dir.html\r\n"
                                      "moon <|> Moon \r\n"
                                      "cal<|>Calendars\r\n";
// Items() of a full update: news lines first, then sites, each in the order served.
const QStringList AllItems{"101 http://news.test/101 First", "102 http://news.test/102 Second",
                           "[moon ][ Moon ]", "[cal][Calendars]"};

// 5 * 1024 * 1024 = 5242880 bytes; the rows expect bodies of this size to end as a busy server,
// whether the length is announced or not.
constexpr int FiveMiB = 5 * 1024 * 1024;

QString Base(quint16 Port) {
    return QStringLiteral("http://127.0.0.1:%1").arg(Port);
}

// The lambda hands back FetchNews's own answer on whether the request started; the helper returns
// AwaitRequest's verdict, which Update checks with QVERIFY.
bool FetchNews(TNewsManager& Manager, const QString& Base) {
    return AwaitRequest([&](std::function<void()> Done) {
        return Manager.FetchNews(Base + QLatin1String(NewsRequestPath), NewsRequestN, Done);
    });
}

bool FetchSites(TNewsManager& Manager, const QString& Base) {
    return AwaitRequest([&](std::function<void()> Done) {
        return Manager.FetchSites(Base + QLatin1String(SitesRequestPath), Done);
    });
}

// The two requests of an update, one after the other.
void Update(TNewsManager& Manager, const QString& Base) {
    // News before sites: a second request while one runs is refused, and the flags describe the
    // last request, the directory one.
    QVERIFY(FetchNews(Manager, Base));
    QVERIFY(FetchSites(Manager, Base));
}

// Both lists as lines: "ID URL Title" per news item, "[Anchor][Name]" per site.
QStringList Items(const TNewsManager& Manager) {
    QStringList items;
    for (const auto& item : Manager.NewsItems())
        items << QStringLiteral("%1 %2 %3").arg(item.ID).arg(item.URL, item.Title);
    for (const auto& site : Manager.SiteItems())
        items << QStringLiteral("[%1][%2]").arg(site.Anchor, site.Name);
    return items;
}

// Each verdict stands for one pair of flags: Connected is Connected() only, Busy is ServerBusy()
// only, NoConnection is neither.
enum class TVerdict { Connected, Busy, NoConnection };

} // namespace

Q_DECLARE_METATYPE(TVerdict)

// TNewsManager over HTTP against servers of this test: the full update, every
// way a server can fail it, one request at a time, and what a click opens.
class TestNewsManager : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fullUpdateKeepsBothLists();
    void failuresSetTheFlags_data();
    void failuresSetTheFlags();
    void requestWhileOneRunsIsRefused();
    void failedFetchKeepsTheOldAddresses();
    void refusedRequestSaysWhy();
    void openLinkOpens_data();
    void openLinkOpens();
    void openURLTakesOnlyWebAddresses_data();
    void openURLTakesOnlyWebAddresses();
    void serverReachableAsksTheDirectory();
    void serverAddressFromTheEnvironment_data();
    void serverAddressFromTheEnvironment();

private:
    // Addresses handed to the recording opener during one test; init empties it.
    QStringList FOpened;
};

void TestNewsManager::init() {
    FOpened.clear();
    // Returning true tells the caller the address was opened, so OpenURL's result depends only on
    // its own checks.
    SetUrlOpener([this](const QString& Address) {
        FOpened.append(Address);
        return true;
    });
}

void TestNewsManager::cleanup() {
    // Clears the opener and both variables so no test inherits a server override or a proxy.
    SetUrlOpener({});
    qunsetenv(NewsServerVariable);
    qunsetenv("http_proxy");
}

void TestNewsManager::fullUpdateKeepsBothLists() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(NewsPath, TTestHttpServer::Response(200, NewsBody));
    server.SetResponse(SitesPath, TTestHttpServer::Response(200, SitesBody));
    QObject owner;
    TNewsManager manager(&owner);
    Update(manager, Base(server.Port()));

    // The news request carries "?N=3" and the directory request no query; the parentheses keep the
    // list's comma out of the macro.
    QCOMPARE(server.Requests(), (QList<QByteArray>{NewsPath + "?N=3", SitesPath}));
    QVERIFY(manager.Connected());
    QVERIFY(!manager.ServerBusy());
    QVERIFY(manager.Problem().isEmpty());
    QCOMPARE(manager.NewsPageURL(), "http://news.test/page");
    QCOMPARE(manager.SitesPageURL(), "http://sites.test/dir.html");
    QCOMPARE(Items(manager), AllItems);
}

void TestNewsManager::failuresSetTheFlags_data() {
    QTest::addColumn<QByteArray>("news");
    QTest::addColumn<QByteArray>("sites");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<TVerdict>("verdict");
    QTest::addColumn<QStringList>("items");
    const auto ok = [](const QByteArray& Body) { return TTestHttpServer::Response(200, Body); };
    // The rows' comment treats these replies as having no length, so only the server's close ends
    // the body.
    const auto unframed = [](const QByteArray& Body) {
        return TTestHttpServer::Response(200, Body, "text/plain", false);
    };
    const auto html = TTestHttpServer::Response(
        503, "<html><body><h1>503 Service Unavailable</h1></body></html>", "text/html");
    const QByteArray huge(FiveMiB, 'x');
    const auto busy = TVerdict::Busy;
    const auto none = TVerdict::NoConnection;

    // The empty replies are unused: the update goes to ClosedPort, so nothing accepts the
    // connection.
    QTest::newRow("connection refused")
        << QByteArray() << QByteArray() << true << none << QStringList{};
    QTest::newRow("HTML error page") << html << html << false << busy << QStringList{};
    QTest::newRow("page without the marker, status 200")
        << ok("<html>Welcome</html>") << ok("<html>Welcome</html>") << false << busy
        << QStringList{};
    QTest::newRow("empty body") << ok("") << ok("") << false << busy << QStringList{};
    QTest::newRow("marker line only")
        << ok(Marker) << ok(Marker + "\r\n") << false << busy << QStringList{};
    QTest::newRow("5 MiB announced")
        << ok(Marker + "\r\nhttp://x/\r\n" + huge) << ok(Marker + "\r\nhttp://x/\r\n" + huge)
        << false << busy << QStringList{};
    QTest::newRow("5 MiB unannounced")
        << unframed(Marker + "\r\nhttp://x/\r\n" + huge)
        << unframed(Marker + "\r\nhttp://x/\r\n" + huge) << false << busy << QStringList{};
    // A reply that is not HTTP counts as no connection, while any HTTP status, even 503 with HTML,
    // counts as a busy server.
    QTest::newRow("not HTTP at all")
        << QByteArray("hello\r\n") << QByteArray("hello\r\n") << false << none << QStringList{};
    QTest::newRow("closed without a byte")
        << QByteArray() << QByteArray() << false << none << QStringList{};
    // Without a length, only the close ends a body; a close inside a line
    // is a server that died, not the end of its reply.
    QTest::newRow("unframed, whole")
        << unframed(NewsBody) << unframed(SitesBody) << false << TVerdict::Connected << AllItems;
    // chopped(12) cuts the news body inside "<|> Second \r\n", and chopped(5) leaves the directory
    // body ending "cal<|>Calend": neither last line is ended, so the whole update counts as no
    // connection.
    QTest::newRow("unframed, cut inside the last line")
        << unframed(NewsBody.chopped(12)) << unframed(SitesBody.chopped(5)) << false << none
        << QStringList{};
    // The flags describe the directory request, the last of the update.
    QTest::newRow("news busy, sites fine")
        << html << ok(SitesBody) << false << TVerdict::Connected << AllItems.mid(2);
    QTest::newRow("news fine, sites busy")
        << ok(NewsBody) << html << false << busy << AllItems.mid(0, 2);
}

void TestNewsManager::failuresSetTheFlags() {
    QFETCH(QByteArray, news);
    QFETCH(QByteArray, sites);
    QFETCH(bool, refused);
    QFETCH(TVerdict, verdict);
    QFETCH(QStringList, items);
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(NewsPath, news);
    server.SetResponse(SitesPath, sites);
    QObject owner;
    TNewsManager manager(&owner);
    // Refused rows aim at a port where nothing listens, while the listening server stays unused.
    Update(manager, Base(refused ? TTestHttpServer::ClosedPort() : server.Port()));
    QCOMPARE(manager.Connected(), verdict == TVerdict::Connected);
    QCOMPARE(manager.ServerBusy(), verdict == TVerdict::Busy);
    QCOMPARE(Items(manager), items);
}

void TestNewsManager::requestWhileOneRunsIsRefused() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetBehaviour(TTestHttpServer::TBehaviour::Silent);
    QObject owner;
    TNewsManager manager(&owner);
    int done = 0;
    // The silent server keeps this first request running until the deadline.
    QVERIFY(manager.FetchNews(Base(server.Port()) + QLatin1String(NewsRequestPath), NewsRequestN,
                              [&] { ++done; }));
    // Refused at once, without a request and without a call back.
    QVERIFY(!manager.FetchSites(Base(server.Port()) + QLatin1String(SitesRequestPath),
                                [&] { done += 10; }));
    // Both kinds of request are refused while one runs; a call back from either would add 10 to
    // done.
    QVERIFY(!manager.FetchNews(Base(server.Port()) + QLatin1String(NewsRequestPath), NewsRequestN,
                               [&] { done += 10; }));
    // The wait spans the request deadline plus a margin; done reaching exactly 1 shows only the
    // first request called back.
    QTRY_COMPARE_WITH_TIMEOUT(done, 1, NewsRequestTimeoutMs + 1000);
    // A single connection shows the refused calls sent nothing.
    QCOMPARE(server.Connections(), 1);
    // Once it has ended, the next one runs.
    QVERIFY(FetchSites(manager, Base(server.Port())));
    QCOMPARE(server.Connections(), 2);
}

// A failed update empties both lists, but the page addresses of the last good reply stay.
void TestNewsManager::failedFetchKeepsTheOldAddresses() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(NewsPath, TTestHttpServer::Response(200, NewsBody));
    server.SetResponse(SitesPath, TTestHttpServer::Response(200, SitesBody));
    QObject owner;
    TNewsManager manager(&owner);
    Update(manager, Base(server.Port()));
    server.SetResponse(NewsPath, TTestHttpServer::Response(500, "<html>oops</html>"));
    server.SetResponse(SitesPath, TTestHttpServer::Response(500, "<html>oops</html>"));
    Update(manager, Base(server.Port()));
    QVERIFY(manager.NewsItems().isEmpty());
    QVERIFY(manager.SiteItems().isEmpty());
    QCOMPARE(manager.NewsPageURL(), "http://news.test/page");
    QCOMPARE(manager.SitesPageURL(), "http://sites.test/dir.html");
}

void TestNewsManager::refusedRequestSaysWhy() {
    // "%3A" puts ":" inside the proxy user, which the transport refuses before anything is sent.
    qputenv("http_proxy", "http://a%3Ab:c@127.0.0.1:3128");
    QObject owner;
    TNewsManager manager(&owner);
    // FetchSites still starts and calls back; the refusal shows as neither flag set and a Problem
    // naming the proxy user.
    QVERIFY(FetchSites(manager, QStringLiteral("http://news.test")));
    QVERIFY(!manager.Connected());
    QVERIFY(!manager.ServerBusy());
    QVERIFY(manager.Problem().contains(QLatin1String("proxy user name")));
    // The next request that is sent clears it.
    qunsetenv("http_proxy");
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(QByteArray(), TTestHttpServer::Response(200, SitesBody));
    // The server here answers every path, so this request to the local server succeeds, and its
    // sent request empties Problem.
    QVERIFY(FetchSites(manager, Base(server.Port())));
    QVERIFY(manager.Problem().isEmpty());
}

// A positive tag is a news ID, -10 the news page, -20 the sites page and -40 a site found by its
// text; the last three rows' addresses come from the reply but none reaches the opener.
void TestNewsManager::openLinkOpens_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("news item") << 7 << "Seven" << QStringList{"http://n.test/7a"};
    QTest::newRow("duplicate ID: the first item")
        << 7 << "Seven again" << QStringList{"http://n.test/7a"};
    QTest::newRow("hexadecimal ID") << 255 << "Hex" << QStringList{"https://n.test/ff"};
    QTest::newRow("Project News") << -10 << "Project News" << QStringList{"http://n.test/news"};
    QTest::newRow("Internet Sites")
        << -20 << "Internet Sites" << QStringList{"http://s.test/dir.html"};
    QTest::newRow("site: page, #, anchor with its blank")
        << -40 << " Moon" << QStringList{"http://s.test/dir.html#moon "};
    // "Moon" without the blank matches no site name, so nothing opens.
    QTest::newRow("site found by exact text only") << -40 << "Moon" << QStringList{};
    QTest::newRow("site with an empty anchor") << -40 << "No anchor" << QStringList{};
    QTest::newRow("ID -1 is never found") << -1 << "Minus one" << QStringList{};
    QTest::newRow("unknown tag") << 99 << "?" << QStringList{};
    QTest::newRow("file address from the reply") << 8 << "Passwords" << QStringList{};
    QTest::newRow("program path from the reply") << 9 << "Shell" << QStringList{};
    QTest::newRow("javascript from the reply") << 10 << "Script" << QStringList{};
}

void TestNewsManager::openLinkOpens() {
    QFETCH(int, tag);
    QFETCH(QString, text);
    QFETCH(QStringList, opened);
    TTestHttpServer server;
    QVERIFY(server.Listen());
    // Two items share ID 7, and "$FF" is read as hexadecimal 255, as the "hexadecimal ID" row
    // shows.
    server.SetResponse(
        NewsPath, TTestHttpServer::Response(200, Marker + "\r\nhttp://n.test/news\r\n"
                                                          "7<|>http://n.test/7a<|>Seven\r\n"
                                                          "7<|>http://n.test/7b<|>Seven again\r\n"
                                                          "$FF<|>https://n.test/ff<|>Hex\r\n"
                                                          "-1<|>http://n.test/m1<|>Minus one\r\n"
                                                          "8<|>file:///etc/passwd<|>Passwords\r\n"
                                                          "9<|>/bin/sh<|>Shell\r\n"
                                                          "10<|>javascript:alert(1)<|>Script\r\n"));
    server.SetResponse(SitesPath,
                       TTestHttpServer::Response(200, Marker + "\r\nhttp://s.test/dir.html\r\n"
                                                               "moon <|> Moon\r\n"
                                                               "<|>No anchor\r\n"));
    QObject owner;
    TNewsManager manager(&owner);
    Update(manager, Base(server.Port()));
    // OpenLink's effect is read from FOpened alone.
    manager.OpenLink(tag, text);
    QCOMPARE(FOpened, opened);
}

// Only http and https addresses with a host reach the opener, the scheme in any case; every other
// row returns false and records nothing.
void TestNewsManager::openURLTakesOnlyWebAddresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("http") << "http://example.test/a?b=c#d" << true;
    QTest::newRow("https, scheme in capitals") << "HTTPS://example.test/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("bare path") << "/etc/passwd" << false;
    QTest::newRow("relative path") << "passwd" << false;
    QTest::newRow("network path") << "\\\\server\\share\\x.exe" << false;
    QTest::newRow("ftp") << "ftp://example.test/" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("http without a host") << "http:///etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
}

void TestNewsManager::openURLTakesOnlyWebAddresses() {
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QCOMPARE(OpenURL(address), opened);
    QCOMPARE(FOpened, opened ? QStringList{address} : QStringList{});
}

// ServerReachable asks for the directory path of the server named by NewsServerVariable; any HTTP
// reply, even a 404, counts as reachable, while a closed port does not.
void TestNewsManager::serverReachableAsksTheDirectory() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    // Any reply counts, even one that is not the service's.
    server.SetResponse(QByteArray(), TTestHttpServer::Response(404, "<html>Not Found</html>"));
    QObject owner;
    // True only when the call back came and reported the server reachable.
    const auto reachable = [&owner] {
        bool answer = false;
        const bool ended = AwaitRequest([&](std::function<void()> Done) {
            ServerReachable(&owner, [&answer, Done](bool Reachable) {
                answer = Reachable;
                Done();
            });
            return true;
        });
        return ended && answer;
    };
    qputenv(NewsServerVariable, server.HostAndPort().toLatin1());
    QVERIFY(reachable());
    QCOMPARE(server.Requests(), QList<QByteArray>{SitesPath});
    qputenv(NewsServerVariable,
            QStringLiteral("127.0.0.1:%1").arg(TTestHttpServer::ClosedPort()).toLatin1());
    QVERIFY(!reachable());
}

void TestNewsManager::serverAddressFromTheEnvironment_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("server");
    const auto builtIn = QStringLiteral("http://" MOONLEAF_NEWS_HOST);
    QTest::newRow("host and port") << "127.0.0.1:8080"
                                   << "http://127.0.0.1:8080";
    QTest::newRow("host name") << "news.example.org"
                               << "http://news.example.org";
    QTest::newRow("IPv6 and port") << "[::1]:8080"
                                   << "http://[::1]:8080";
    QTest::newRow("blanks around") << "  localhost:81 "
                                   << "http://localhost:81";
    QTest::newRow("unset") << "" << builtIn;
    QTest::newRow("a scheme") << "http://127.0.0.1:8080" << builtIn;
    QTest::newRow("a path") << "127.0.0.1:8080/evil" << builtIn;
    QTest::newRow("a user") << "me@127.0.0.1" << builtIn;
    QTest::newRow("a blank inside") << "news example" << builtIn;
    QTest::newRow("port not a number") << "host:http" << builtIn;
}

// NewsAddress and SitesAddress must be the chosen server plus the fixed request paths, so one
// check covers all three.
void TestNewsManager::serverAddressFromTheEnvironment() {
    QFETCH(QString, value);
    QFETCH(QString, server);
    qputenv(NewsServerVariable, value.toLatin1());
    QCOMPARE(NewsServerURL(), server);
    QCOMPARE(NewsAddress(), server + NewsRequestPath);
    QCOMPARE(SitesAddress(), server + SitesRequestPath);
}

QTEST_MAIN(TestNewsManager)
#include "test_TNewsManager.moc"
