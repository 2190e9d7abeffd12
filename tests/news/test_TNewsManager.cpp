#include "TTestHttpServer.h"
#include "news/NewsProtocol.h"
#include "news/TNewsManager.h"
#include "platform/Desktop.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QByteArray Marker(NewsServiceMarker);
const QByteArray NewsPath(NewsRequestPath);
const QByteArray SitesPath(SitesRequestPath);

const QByteArray NewsBody = Marker + "\r\nhttp://news.test/page\r\n"
                                     "101<|>http://news.test/101<|>First\r\n"
                                     " 102 <|> http://news.test/102 <|> Second \r\n";
const QByteArray SitesBody = Marker + "\r\nhttp://sites.test/dir.html\r\n"
                                      "moon <|> Moon \r\n"
                                      "cal<|>Calendars\r\n";

constexpr int FiveMiB = 5 * 1024 * 1024;
constexpr qint64 RequestBoundMs = 2600; // the time-out and a little scheduling

// The tree as lines "text/tag/image", children indented by two blanks.
void AddLines(const QTreeWidgetItem* Item, const QString& Indent, QStringList& Lines) {
    Lines.append(QStringLiteral("%1%2/%3/%4")
                     .arg(Indent, Item->text(0))
                     .arg(Item->data(0, NodeTagRole).toInt())
                     .arg(Item->data(0, NodeImageRole).toInt()));
    for (int i = 0; i < Item->childCount(); ++i)
        AddLines(Item->child(i), Indent + QStringLiteral("  "), Lines);
}

QStringList TreeOf(const QTreeWidget& Tree) {
    QStringList lines;
    for (int i = 0; i < Tree.topLevelItemCount(); ++i)
        AddLines(Tree.topLevelItem(i), QString(), lines);
    return lines;
}

const QStringList NewsGroup{"Project News/-10/0", "  First/101/1", "  Second/102/1"};
const QStringList SitesGroup{"Internet Sites/-20/2", "   Moon /-40/1", "  Calendars/-40/1"};
const QStringList FullTree = NewsGroup + SitesGroup;
const QStringList NoConnectionTree{"Internet connection unavailable/0/3"};
const QStringList BusyTree{"Server Busy/Unavailable/0/3"};

} // namespace

// TNewsManager over HTTP against servers of this test: the full update, every
// way a server can fail it, and what a click opens.
class TestNewsManager : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void FullUpdateBuildsTheTree();
    void LoopbackServerBypassesTheProxy();
    void RequestIsPlainHttp10();
    void OtherServersGoThroughTheDesktopProxy();
    void RedirectsFollowedAFewTimes();
    void FailuresShowTheirNode_data();
    void FailuresShowTheirNode();
    void SilentServerTimesOutWhileEventsRun();
    void RequestDuringAWaitIsRefused();
    void FailedFetchKeepsTheOldAddresses();
    void OpenLinkOpens_data();
    void OpenLinkOpens();
    void OpenURLTakesOnlyWebAddresses_data();
    void OpenURLTakesOnlyWebAddresses();
    void ServerReachableAsksTheDirectory();
    void ServerAddressFromTheEnvironment_data();
    void ServerAddressFromTheEnvironment();

private:
    void Update(TNewsManager& Manager, const TTestHttpServer& Server);

    QStringList FOpened;
};

void TestNewsManager::init() {
    FOpened.clear();
    SetUrlOpener([this](const QString& Address) {
        FOpened.append(Address);
        return true;
    });
}

void TestNewsManager::cleanup() {
    SetUrlOpener({});
    qunsetenv(NewsServerVariable);
}

void TestNewsManager::Update(TNewsManager& Manager, const TTestHttpServer& Server) {
    const auto base = QStringLiteral("http://") + Server.HostAndPort();
    Manager.FetchNews(base + QLatin1String(NewsRequestPath), NewsRequestN);
    Manager.FetchSites(base + QLatin1String(SitesRequestPath));
}

void TestNewsManager::FullUpdateBuildsTheTree() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(NewsPath, TTestHttpServer::Response(200, NewsBody));
    server.SetResponse(SitesPath, TTestHttpServer::Response(200, SitesBody));
    QObject owner;
    TNewsManager manager(&owner);
    Update(manager, server);

    QCOMPARE(server.Requests(), (QList<QByteArray>{NewsPath + "?N=3", SitesPath}));
    QVERIFY(manager.Connected());
    QVERIFY(!manager.ServerBusy());
    QCOMPARE(manager.NewsPageURL(), "http://news.test/page");
    QCOMPARE(manager.SitesPageURL(), "http://sites.test/dir.html");

    QTreeWidget tree;
    QList<QIcon> images(4, QIcon());
    manager.FillTree(&tree, images);
    QCOMPARE(TreeOf(tree), FullTree);
    QVERIFY(tree.topLevelItem(0)->isExpanded());
    QVERIFY(tree.topLevelItem(1)->isExpanded());

    // A second fill replaces the nodes, it does not add to them.
    manager.FillTree(&tree, images);
    QCOMPARE(tree.topLevelItemCount(), 2);
}

void TestNewsManager::LoopbackServerBypassesTheProxy() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(QByteArray(), TTestHttpServer::Response(200, SitesBody));
    const auto proxy = QStringLiteral("http://127.0.0.1:%1").arg(TTestHttpServer::ClosedPort());
    qputenv("http_proxy", proxy.toLatin1());
    QObject owner;
    TNewsManager manager(&owner);
    manager.FetchSites(QStringLiteral("http://%1%2").arg(server.HostAndPort(), SitesRequestPath));
    qunsetenv("http_proxy");
    QVERIFY(manager.Connected());
}

void TestNewsManager::RequestIsPlainHttp10() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(QByteArray(), TTestHttpServer::Response(200, SitesBody));
    QObject owner;
    TNewsManager manager(&owner);
    manager.FetchNews(QStringLiteral("http://%1%2").arg(server.HostAndPort(), NewsRequestPath), 3);
    const auto head = server.LastHead();
    QVERIFY2(head.startsWith("GET " + NewsPath + "?N=3 HTTP/1.0\r\n"), head.constData());
    QVERIFY2(head.contains("\r\nHost: " + server.HostAndPort().toLatin1() + "\r\n"),
             head.constData());
    // The body is read as 8-bit text: no compressed or otherwise coded body.
    QVERIFY2(head.contains("\r\nAccept-Encoding: identity\r\n"), head.constData());
}

void TestNewsManager::OtherServersGoThroughTheDesktopProxy() {
    TTestHttpServer proxy;
    QVERIFY(proxy.Listen());
    proxy.SetResponse(QByteArray(), TTestHttpServer::Response(200, SitesBody));
    qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy.Port()).toLatin1());
    QObject owner;
    TNewsManager manager(&owner);
    manager.FetchSites(QStringLiteral("http://news.test:8080") + SitesRequestPath);
    qunsetenv("http_proxy");
    // An HTTP proxy gets the whole address, and the server's name as Host.
    QCOMPARE(proxy.Requests(), QList<QByteArray>{"http://news.test:8080" + SitesPath});
    QVERIFY(proxy.LastHead().contains("\r\nHost: news.test:8080\r\n"));
    QVERIFY(manager.Connected());
}

void TestNewsManager::RedirectsFollowedAFewTimes() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    const auto redirect = [](const QByteArray& Location) {
        return "HTTP/1.0 302 Found\r\nLocation: " + Location + "\r\nContent-Length: 5\r\n\r\nMoved";
    };
    server.SetResponse("/moved", redirect(SitesPath));
    server.SetResponse("/loop", redirect("/loop"));
    server.SetResponse(SitesPath, TTestHttpServer::Response(200, SitesBody));
    QObject owner;
    TNewsManager manager(&owner);
    const auto base = QStringLiteral("http://") + server.HostAndPort();
    manager.FetchSites(base + QStringLiteral("/moved"));
    QCOMPARE(server.Requests(), (QList<QByteArray>{"/moved", SitesPath}));
    QVERIFY(manager.Connected());
    // A loop ends after five redirects with the last redirect's own page.
    manager.FetchSites(base + QStringLiteral("/loop"));
    QCOMPARE(server.Requests().count("/loop"), 6);
    QVERIFY(manager.ServerBusy());
}

void TestNewsManager::FailuresShowTheirNode_data() {
    QTest::addColumn<QByteArray>("news");
    QTest::addColumn<QByteArray>("sites");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("tree");
    const auto ok = [](const QByteArray& Body) { return TTestHttpServer::Response(200, Body); };
    const auto html = TTestHttpServer::Response(
        503, "<html><body><h1>503 Service Unavailable</h1></body></html>", "text/html");
    const QByteArray huge(FiveMiB, 'x');

    QTest::newRow("connection refused") << QByteArray() << QByteArray() << true << NoConnectionTree;
    QTest::newRow("HTML error page") << html << html << false << BusyTree;
    QTest::newRow("page without the marker, status 200")
        << ok("<html>Welcome</html>") << ok("<html>Welcome</html>") << false << BusyTree;
    QTest::newRow("empty body") << ok("") << ok("") << false << BusyTree;
    QTest::newRow("marker line only") << ok(Marker) << ok(Marker + "\r\n") << false << BusyTree;
    QTest::newRow("5 MiB announced")
        << ok(Marker + "\r\nhttp://x/\r\n" + huge) << ok(Marker + "\r\nhttp://x/\r\n" + huge)
        << false << BusyTree;
    QTest::newRow("5 MiB unannounced")
        << TTestHttpServer::Response(200, Marker + "\r\nhttp://x/\r\n" + huge, "text/plain", false)
        << TTestHttpServer::Response(200, Marker + "\r\nhttp://x/\r\n" + huge, "text/plain", false)
        << false << BusyTree;
    QTest::newRow("not HTTP at all")
        << QByteArray("hello\r\n") << QByteArray("hello\r\n") << false << NoConnectionTree;
    QTest::newRow("closed without a byte")
        << QByteArray() << QByteArray() << false << NoConnectionTree;
    // The flags describe the directory request, the last of the update.
    QTest::newRow("news busy, sites fine")
        << html << ok(SitesBody) << false << QStringList{"Project News/-10/0"} + SitesGroup;
    QTest::newRow("news fine, sites busy") << ok(NewsBody) << html << false << BusyTree;
}

void TestNewsManager::FailuresShowTheirNode() {
    QFETCH(QByteArray, news);
    QFETCH(QByteArray, sites);
    QFETCH(bool, refused);
    QFETCH(QStringList, tree);
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(NewsPath, news);
    server.SetResponse(SitesPath, sites);
    const auto base = QStringLiteral("http://127.0.0.1:%1")
                          .arg(refused ? TTestHttpServer::ClosedPort() : server.Port());
    QObject owner;
    TNewsManager manager(&owner);
    manager.FetchNews(base + QLatin1String(NewsRequestPath), NewsRequestN);
    manager.FetchSites(base + QLatin1String(SitesRequestPath));
    QTreeWidget widget;
    manager.FillTree(&widget, {});
    QCOMPARE(TreeOf(widget), tree);
    QCOMPARE(manager.Connected(), tree.first().startsWith(QLatin1String("Project News")));
    QCOMPARE(manager.ServerBusy(), tree == BusyTree);
}

void TestNewsManager::SilentServerTimesOutWhileEventsRun() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetBehaviour(TTestHttpServer::TBehaviour::Silent);
    QObject owner;
    TNewsManager manager(&owner);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    ticker.start(50);

    QElapsedTimer clock;
    clock.start();
    manager.FetchNews(QStringLiteral("http://%1%2").arg(server.HostAndPort(), NewsRequestPath),
                      NewsRequestN);
    const auto elapsed = clock.elapsed();
    QVERIFY2(elapsed >= NewsRequestTimeoutMs - 50, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < RequestBoundMs, qPrintable(QString::number(elapsed)));
    QCOMPARE(server.Requests().size(), 1);
    QVERIFY(!manager.Connected());
    QVERIFY(!manager.ServerBusy());
    // The wait kept the event loop turning: about fifty ticks in 2.5 s.
    QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
}

void TestNewsManager::RequestDuringAWaitIsRefused() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetBehaviour(TTestHttpServer::TBehaviour::Silent);
    QObject owner;
    TNewsManager manager(&owner);
    const auto sites = QStringLiteral("http://%1%2").arg(server.HostAndPort(), SitesRequestPath);
    int nested = 0;
    QTimer again;
    connect(&again, &QTimer::timeout, this, [&] {
        ++nested;
        manager.FetchSites(sites); // must return at once without a request
    });
    again.start(100);
    manager.FetchNews(QStringLiteral("http://%1%2").arg(server.HostAndPort(), NewsRequestPath),
                      NewsRequestN);
    again.stop();
    QVERIFY(nested >= 5);
    QCOMPARE(server.Connections(), 1);
}

void TestNewsManager::FailedFetchKeepsTheOldAddresses() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(NewsPath, TTestHttpServer::Response(200, NewsBody));
    server.SetResponse(SitesPath, TTestHttpServer::Response(200, SitesBody));
    QObject owner;
    TNewsManager manager(&owner);
    Update(manager, server);
    server.SetResponse(NewsPath, TTestHttpServer::Response(500, "<html>oops</html>"));
    server.SetResponse(SitesPath, TTestHttpServer::Response(500, "<html>oops</html>"));
    Update(manager, server);
    QVERIFY(manager.NewsItems().isEmpty());
    QVERIFY(manager.SiteItems().isEmpty());
    QCOMPARE(manager.NewsPageURL(), "http://news.test/page");
    QCOMPARE(manager.SitesPageURL(), "http://sites.test/dir.html");
}

void TestNewsManager::OpenLinkOpens_data() {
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
    QTest::newRow("site found by exact text only") << -40 << "Moon" << QStringList{};
    QTest::newRow("site with an empty anchor") << -40 << "No anchor" << QStringList{};
    QTest::newRow("ID -1 is never found") << -1 << "Minus one" << QStringList{};
    QTest::newRow("unknown tag") << 99 << "?" << QStringList{};
    QTest::newRow("file address from the reply") << 8 << "Passwords" << QStringList{};
    QTest::newRow("program path from the reply") << 9 << "Shell" << QStringList{};
    QTest::newRow("javascript from the reply") << 10 << "Script" << QStringList{};
}

void TestNewsManager::OpenLinkOpens() {
    QFETCH(int, tag);
    QFETCH(QString, text);
    QFETCH(QStringList, opened);
    TTestHttpServer server;
    QVERIFY(server.Listen());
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
    Update(manager, server);
    manager.OpenLink(tag, text);
    QCOMPARE(FOpened, opened);
}

void TestNewsManager::OpenURLTakesOnlyWebAddresses_data() {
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

void TestNewsManager::OpenURLTakesOnlyWebAddresses() {
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QCOMPARE(OpenURL(address), opened);
    QCOMPARE(FOpened, opened ? QStringList{address} : QStringList{});
}

void TestNewsManager::ServerReachableAsksTheDirectory() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    // Any reply counts, even one that is not the service's.
    server.SetResponse(QByteArray(), TTestHttpServer::Response(404, "<html>Not Found</html>"));
    QObject owner;
    qputenv(NewsServerVariable, server.HostAndPort().toLatin1());
    QVERIFY(ServerReachable(&owner));
    QCOMPARE(server.Requests(), QList<QByteArray>{SitesPath});
    qputenv(NewsServerVariable,
            QStringLiteral("127.0.0.1:%1").arg(TTestHttpServer::ClosedPort()).toLatin1());
    QVERIFY(!ServerReachable(&owner));
}

void TestNewsManager::ServerAddressFromTheEnvironment_data() {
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

void TestNewsManager::ServerAddressFromTheEnvironment() {
    QFETCH(QString, value);
    QFETCH(QString, server);
    qputenv(NewsServerVariable, value.toLatin1());
    QCOMPARE(NewsServerURL(), server);
    QCOMPARE(NewsAddress(), server + NewsRequestPath);
    QCOMPARE(SitesAddress(), server + SitesRequestPath);
}

QTEST_MAIN(TestNewsManager)
#include "test_TNewsManager.moc"
