/*
 * Tests the news service from end to end. The data-file parser and the reply builders are checked
 * directly. The client manager and the news window run against two local services that are started
 * once for the whole run. One service runs the CGI programs and the other serves replies rendered
 * when it starts, and both read the same temporary data file. init rewrites that file before every
 * test, so a test that deletes it cannot affect the next one. init also points the news-server
 * variable at the CGI service and records clicked addresses instead of opening them, and cleanup
 * undoes both. The data-driven tests take their rows from ServerModes, so each one runs once
 * against each service.
 */
#include "AwaitRequest.h"
#include "NewsData.h"
#include "TLocalNewsService.h"
#include "news/NewsProtocol.h"
#include "news/TNewsManager.h"
#include "news/TfrmNews.h"
#include "platform/Desktop.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VTreeView.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

namespace {

// A publisher's data file with a few traps: comments, CR LF, a title with a
// bar, a title beyond Latin-1, and lines the service must leave out.
const QByteArray FixtureData = "# test data\r\n"
                               "news-page  = https://pub.test/news/\r\n"
                               "sites-page = https://pub.test/dir.html\r\n"
                               "\r\n"
                               "news = 30 | https://pub.test/30 | Third | with a bar\r\n"
                               "news = 0 | https://pub.test/0 | ID 0 is left out\r\n"
                               "news = 20 | file:///etc/passwd | local files are left out\r\n"
                               "news = 20 | https://pub.test/20 | Caf\xC3\xA9 \xE1\xB8\x8D\r\n"
                               "news = 10 | https://pub.test/10 | First\r\n"
                               "news = 5 | https://pub.test/5 | Beyond N=3\r\n"
                               "site = moon | Moon sighting\r\n"
                               "site = cal | Calendars\r\n";

// Wraps the bytes as given, with no conversion, so one row can hold UTF-8 input next to the
// Latin-1 bytes expected back.
QByteArray Latin1(const char* Text) {
    return QByteArray(Text);
}

// Issues one news request through AwaitRequest, handing the manager the completion callback, and
// fails the test unless the wait succeeds; afterwards the manager holds what it parsed.
void FetchNews(TNewsManager& Manager, const QString& Address, int N) {
    QVERIFY(AwaitRequest(
        [&](std::function<void()> Done) { return Manager.FetchNews(Address, N, Done); }));
}

// The same wait for a sites request.
void FetchSites(TNewsManager& Manager, const QString& Address) {
    QVERIFY(AwaitRequest(
        [&](std::function<void()> Done) { return Manager.FetchSites(Address, Done); }));
}

} // namespace

// The publisher's service: the data file rules, and the program against the
// real thing (lighttpd with both CGI programs on a loopback port).
class TestNewsService : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void dataFileRules_data();
    void dataFileRules();
    void repeatedKeysAndSiteAddresses();
    // The published column comes from ServerModes, so the test runs once per service.
    void fullUpdateInTheWindow_data() { ServerModes(); }
    void fullUpdateInTheWindow();
    void newsBlockSizeFromTheRequest_data() { ServerModes(); }
    void newsBlockSizeFromTheRequest();
    void unreadableDataFileIsABusyServer();
    void sampleDataIsServed();
    void newsServerScriptServesTheSample();

private:
    void WriteData(const QByteArray& Data);
    // Address of the CGI service, without a path, for building request addresses.
    QString Base() const { return QStringLiteral("http://") + FService->HostAndPort(); }
    // The same requests against the CGI programs and the published replies.
    static void ServerModes();

    // Holds the data file for the whole run; the folder goes away with the test object.
    QTemporaryDir FDir;
    QString FDataFile;
    // Started once; the news-server variable points here unless a test changes it.
    std::unique_ptr<TLocalNewsService> FService;
    std::unique_ptr<TLocalNewsService> FPublished; // rendered once at its start
    // Addresses handed to the URL opener during one test, in click order.
    QStringList FOpened;
};

// The fixture is written before either service starts, because the published service renders its
// replies from the file at its start; a failed start reports the service's own error text.
void TestNewsService::initTestCase() {
    QVERIFY(FDir.isValid());
    FDataFile = FDir.filePath(QStringLiteral("news-data.txt"));
    WriteData(FixtureData);
    FService = std::make_unique<TLocalNewsService>(FDataFile);
    QVERIFY2(FService->Start(), qPrintable(FService->ErrorText()));
    FPublished =
        std::make_unique<TLocalNewsService>(FDataFile, TLocalNewsService::TMode::Published);
    QVERIFY2(FPublished->Start(), qPrintable(FPublished->ErrorText()));
}

void TestNewsService::cleanupTestCase() {
    FService.reset(); // stops lighttpd
    FPublished.reset();
}

// Each row runs the test once: false against the CGI programs, true against the published replies.
void TestNewsService::ServerModes() {
    QTest::addColumn<bool>("published");
    QTest::newRow("CGI programs") << false;
    QTest::newRow("published replies") << true;
}

// Runs before every test: it restores the fixture, which an earlier test may have deleted, points
// the program at the CGI service and replaces the opener with a recorder so that clicks can be
// checked without opening anything.
void TestNewsService::init() {
    WriteData(FixtureData);
    qputenv(NewsServerVariable, FService->HostAndPort().toLatin1());
    FOpened.clear();
    SetUrlOpener([this](const QString& Address) {
        FOpened.append(Address);
        return true;
    });
}

// Clears the recording opener and removes the variable, so no later test sees this test's server.
void TestNewsService::cleanup() {
    SetUrlOpener({});
    qunsetenv(NewsServerVariable);
}

// Truncates first, so a shorter write leaves no tail of the old content; fails unless every byte
// was written.
void TestNewsService::WriteData(const QByteArray& Data) {
    QFile file(FDataFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(Data), Data.size());
}

// Each row is one data line placed after a fixed header; the expected reply is the data line the
// service adds for it, or empty when the line must be left out and logged.
void TestNewsService::dataFileRules_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply"); // the data line of the reply, empty when left out
    QTest::newRow("news") << Latin1("news = 7 | http://p.test/7 | Seven")
                          << Latin1("7<|>http://p.test/7<|>Seven");
    QTest::newRow("key in capitals, no blanks")
        << Latin1("NEWS=7|https://p.test/7|Seven") << Latin1("7<|>https://p.test/7<|>Seven");
    QTest::newRow("bars stay in the title")
        << Latin1("news = 7 | http://p.test/ | a | b") << Latin1("7<|>http://p.test/<|>a | b");
    QTest::newRow("UTF-8 becomes Latin-1")
        << Latin1("news = 7 | http://p.test/ | \xC3\xA9\xE2\x82\xAC")
        << Latin1("7<|>http://p.test/<|>\xE9?");
    QTest::newRow("ID 0") << Latin1("news = 0 | http://p.test/ | t") << QByteArray();
    QTest::newRow("negative ID") << Latin1("news = -10 | http://p.test/ | t") << QByteArray();
    QTest::newRow("ID with a letter") << Latin1("news = 7a | http://p.test/ | t") << QByteArray();
    QTest::newRow("ID past 32 bits")
        << Latin1("news = 2147483648 | http://p.test/ | t") << QByteArray();
    QTest::newRow("file address") << Latin1("news = 7 | file:///etc/passwd | t") << QByteArray();
    QTest::newRow("address without a host") << Latin1("news = 7 | http:///x | t") << QByteArray();
    // Addresses that the program would refuse to open when clicked.
    QTest::newRow("blank after the scheme") << Latin1("news = 7 | http:// x | t") << QByteArray();
    QTest::newRow("blank in the host") << Latin1("news = 7 | http://a b/c | t") << QByteArray();
    QTest::newRow("empty title") << Latin1("news = 7 | http://p.test/ |  ") << QByteArray();
    QTest::newRow("two fields") << Latin1("news = 7 | http://p.test/") << QByteArray();
    QTest::newRow("separator in a value")
        << Latin1("news = 7 | http://p.test/ | a<|>b") << QByteArray();
    QTest::newRow("site") << Latin1("site = moon | Moon") << Latin1("moon<|>Moon");
    QTest::newRow("site without a name") << Latin1("site = moon |") << QByteArray();
    QTest::newRow("unknown key") << Latin1("headline = 7") << QByteArray();
    QTest::newRow("no equals sign") << Latin1("news 7 | http://p.test/ | t") << QByteArray();
}

void TestNewsService::dataFileRules() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    const std::string text = "# comment\r\nnews-page = http://p.test/n\r\nsites-page = "
                             "http://p.test/s\r\n\r\n" +
                             line.toStdString() + "\r\n";
    constexpr char LineNumber[] = "line 5: ";
    std::ostringstream warnings;
    const auto data = ParseNewsData(ToLatin1(text), warnings);
    QCOMPARE(data.NewsPageURL, "http://p.test/n");
    QCOMPARE(data.SitesPageURL, "http://p.test/s");
    // Site lines are checked against the sites reply and all other lines against a news reply of
    // MaxNewsBlock items, so the block size never cuts a kept line.
    const auto body = line.trimmed().toLower().startsWith("site")
                          ? SitesReplyBody(data)
                          : NewsReplyBody(data, MaxNewsBlock);
    const auto expectedBody =
        QByteArray(ServiceMarker) + "\r\n" +
        (line.toLower().startsWith("site") ? "http://p.test/s" : "http://p.test/n") + "\r\n" +
        (reply.isEmpty() ? QByteArray() : reply + "\r\n");
    QCOMPARE(QByteArray::fromStdString(body), expectedBody);
    // A line left out is always explained in the log, by its number.
    QCOMPARE(warnings.str().empty(), !reply.isEmpty());
    if (reply.isEmpty())
        QVERIFY2(warnings.str().find(LineNumber) != std::string::npos, warnings.str().c_str());
}

void TestNewsService::repeatedKeysAndSiteAddresses() {
    // The program opens the first item of a clicked ID or site name, so a
    // repeat could never be opened; a site's page and anchor must make an
    // address the program opens, even with the page named after the sites.
    const std::string text = "news = 7 | http://p.test/7 | Seven\n" // 1
                             "news = 8 | http://p.test/8 | Eight\n" // 2
                             "news = 7 | http://p.test/x | Again\n" // 3
                             "site = moon | Moon\n"                 // 4
                             "site = sun | Moon\n"                  // 5
                             "site = cal | Calendars\n"             // 6
                             "news-page = http://p.test/n\n"        // 7
                             "sites-page = http://p.test/s\n";      // 8
    std::ostringstream warnings;
    const auto data = ParseNewsData(text, warnings);
    QCOMPARE(data.News.size(), 2u);
    QCOMPARE(data.News[0].URL, "http://p.test/7");
    QCOMPARE(data.News[1].ID, 8);
    QCOMPARE(data.Sites.size(), 2u);
    QCOMPARE(data.Sites[0].Anchor, "moon");
    QCOMPARE(data.Sites[1].Anchor, "cal");
    const auto log = QByteArray::fromStdString(warnings.str());
    QVERIFY2(log.contains("line 3: news ID 7 is already used on line 1"), log.constData());
    QVERIFY2(log.contains("line 5: site name \"Moon\" is already used on line 4"), log.constData());
    QCOMPARE(log.count('\n'), 2);

    std::ostringstream badPage;
    const auto broken = ParseNewsData("site = moon | Moon\nsites-page = http://a b/\n", badPage);
    QVERIFY(broken.SitesPageURL.empty());
    QVERIFY(QByteArray::fromStdString(badPage.str()).contains("line 2: "));
}

// Drives the window the way a user does: clicking Update disables the button until the update
// ends, then the tree is read.
void TestNewsService::fullUpdateInTheWindow() {
    QFETCH(bool, published);
    qputenv(NewsServerVariable, (published ? FPublished : FService)->HostAndPort().toLatin1());
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* button = form.findChild<TK9VButton*>("btnUpdate");
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 10000); // the update has ended
    auto* tree = form.findChild<TK9VTreeView*>("trvNews");

    // Flattens the tree into text: two leading blanks mark a child, and the node's tag follows the
    // slash.
    QStringList shape;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        shape.append(QStringLiteral("%1%2/%3")
                         .arg((*it)->parent() ? QStringLiteral("  ") : QString(), (*it)->text(0))
                         .arg((*it)->data(0, NodeTagRole).toInt()));
    }
    // The headers carry negative tags and the news items their IDs. ID 0 and the file address are
    // dropped. The second 20 is kept, because the first 20 was refused and so it is no repeat.
    // Site nodes share one tag.
    QCOMPARE(shape, (QStringList{"Project News/-10", "  Third | with a bar/30",
                                 QStringLiteral("  Caf\u00e9 ?/20"), "  First/10",
                                 "Internet Sites/-20", "  Moon sighting/-40", "  Calendars/-40"}));

    // Clicks the centre of the item's rectangle in the viewport, as a mouse would.
    const auto click = [&](QTreeWidgetItem* Item) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(Item).center());
    };
    // A header opens its page, a news item its own address, and a site the sites page with its
    // name as the anchor.
    click(tree->topLevelItem(0));
    click(tree->topLevelItem(0)->child(1));
    click(tree->topLevelItem(1));
    click(tree->topLevelItem(1)->child(0));
    QCOMPARE(FOpened, (QStringList{"https://pub.test/news/", "https://pub.test/20",
                                   "https://pub.test/dir.html", "https://pub.test/dir.html#moon"}));
}

// The block size comes from N in the request: N=1 gives only the first kept item, ID 30; N=10
// gives all four kept items (30, 20, 10 and 5).
void TestNewsService::newsBlockSizeFromTheRequest() {
    QFETCH(bool, published);
    const auto address = QStringLiteral("http://") +
                         (published ? FPublished : FService)->HostAndPort() +
                         QLatin1String(NewsRequestPath);
    QObject owner;
    TNewsManager manager(&owner);
    FetchNews(manager, address, 1);
    QVERIFY(manager.Connected());
    QCOMPARE(manager.NewsItems().size(), 1);
    QCOMPARE(manager.NewsItems()[0].ID, 30);
    FetchNews(manager, address, 10);
    QCOMPARE(manager.NewsItems().size(), 4);
    // N outside 1..100 is a bad request: an error page, no marker.
    FetchNews(manager, address, 0);
    // A refused request counts as a busy server, and the items of the earlier fetch are cleared.
    QVERIFY(manager.ServerBusy());
    QVERIFY(manager.NewsItems().isEmpty());
}

// Without its data file the service still answers, but without the marker, which the manager
// treats as busy rather than connected.
void TestNewsService::unreadableDataFileIsABusyServer() {
    QVERIFY(QFile::remove(FDataFile));
    QObject owner;
    TNewsManager manager(&owner);
    FetchSites(manager, Base() + QLatin1String(SitesRequestPath));
    QVERIFY(!manager.Connected());
    QVERIFY(manager.ServerBusy());
    // Still a reachable server: the start-up probe shows the window.
    bool reachable = false;
    // The lambda returns true to say the probe has started; Done is called from the probe's
    // callback with the result stored.
    QVERIFY(AwaitRequest([&](std::function<void()> Done) {
        ServerReachable(&owner, [&reachable, Done](bool Reachable) {
            reachable = Reachable;
            Done();
        });
        return true;
    }));
    QVERIFY(reachable);
}

// Runs with no data file argument and checks only what any valid sample must hold: a full block of
// positive IDs with https addresses, a nonempty directory and an https sites page.
void TestNewsService::sampleDataIsServed() {
    TLocalNewsService sample; // the repository's sample data file
    QVERIFY2(sample.Start(), qPrintable(sample.ErrorText()));
    const auto base = QStringLiteral("http://") + sample.HostAndPort();
    QObject owner;
    TNewsManager manager(&owner);
    FetchNews(manager, base + QLatin1String(NewsRequestPath), NewsRequestN);
    QCOMPARE(manager.NewsItems().size(), NewsRequestN);
    for (const auto& item : manager.NewsItems()) {
        QVERIFY(item.ID > 0);
        QVERIFY(item.URL.startsWith(QLatin1String("https://")));
    }
    FetchSites(manager, base + QLatin1String(SitesRequestPath));
    QVERIFY(manager.Connected());
    QVERIFY(!manager.SiteItems().isEmpty());
    QVERIFY(manager.SitesPageURL().startsWith(QLatin1String("https://")));
}

void TestNewsService::newsServerScriptServesTheSample() {
    // Port 0 lets the system pick a free port; the probe closes it again so the script's server
    // can bind it.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const auto port = probe.serverPort();
    probe.close();

    QProcess script;
    auto environment = QProcessEnvironment::systemEnvironment();
    // The script is told through its environment where the built CGI programs are.
    environment.insert(QStringLiteral("MOONLEAF_NEWS_CGI_DIR"), QStringLiteral(NEWS_CGI_DIR));
    script.setProcessEnvironment(environment);
    // The script's errors go to the test's own error output.
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(QStringLiteral(NEWS_SERVER_SCRIPT), {QString::number(port)});
    QVERIFY(script.waitForStarted());
    // True once something accepts a connection on the port; each try waits at most 100 ms.
    const auto answers = [port] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(100);
    };
    // Polls for up to 30 s and stops early if the script exits, since nothing would answer after
    // that.
    QDeadlineTimer deadline(30000);
    while (!answers() && !deadline.hasExpired() && script.state() == QProcess::Running)
        QTest::qWait(50);
    QVERIFY(answers());

    QObject owner;
    TNewsManager manager(&owner);
    FetchNews(manager, QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(NewsRequestPath),
              NewsRequestN);
    QCOMPARE(manager.NewsItems().size(), NewsRequestN);

    // A TERM ends the script, and lighttpd with it.
    script.terminate();
    // Exit code 0 shows the script ended cleanly on TERM; once it has ended, nothing answers on
    // the port.
    QVERIFY(script.waitForFinished(5000));
    QCOMPARE(script.exitCode(), 0);
    QVERIFY(!answers());
}

QTEST_MAIN(TestNewsService)
#include "test_NewsService.moc"
