/*
 * Checks the publisher's data-file rules by calling ParseNewsData and the reply-body builders
 * directly, then runs the client against a TLocalNewsService that serves the same file.
 * initTestCase starts that one service for the whole test case. init rewrites the fixture before
 * every test, points NewsServerVariable at the service, and swaps the URL opener for one that only
 * records addresses in FOpened; cleanup undoes both. The remaining tests cover a full window
 * update and its clicks, the request's N parameter, a missing data file, the sample data, and the
 * server script run as a separate process.
 */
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

// Wraps the bytes as given, with no conversion, so the table rows can hold raw UTF-8 or Latin-1
// escapes and be compared byte for byte with the parser's output.
QByteArray Latin1(const char* Text) {
    return QByteArray(Text);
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
    void DataFileRules_data();
    void DataFileRules();
    void FullUpdateInTheWindow();
    void NewsBlockSizeFromTheRequest();
    void UnreadableDataFileIsABusyServer();
    void SampleDataIsServed();
    void NewsServerScriptServesTheSample();

private:
    void WriteData(const QByteArray& Data);
    // Prefix for the direct TNewsManager fetches; the window finds the service through
    // NewsServerVariable instead, which init sets.
    QString Base() const { return QStringLiteral("http://") + FService->HostAndPort(); }

    // Lives as long as the test object, so the data file and the service started on it outlast
    // every test.
    QTemporaryDir FDir;
    // The file the service was started with; WriteData changes what later requests get, and init
    // restores the fixture after a test such as UnreadableDataFileIsABusyServer deletes it.
    QString FDataFile;
    // Started once in initTestCase and shared by every test; resetting it stops the service.
    std::unique_ptr<TLocalNewsService> FService;
    // Addresses the recording opener was asked to open, in click order; cleared in init.
    QStringList FOpened;
};

void TestNewsService::initTestCase() {
    QVERIFY(FDir.isValid());
    FDataFile = FDir.filePath(QStringLiteral("news-data.txt"));
    WriteData(FixtureData);
    FService = std::make_unique<TLocalNewsService>(FDataFile);
    QVERIFY2(FService->Start(), qPrintable(FService->ErrorText()));
}

void TestNewsService::cleanupTestCase() {
    FService.reset(); // stops lighttpd
}

void TestNewsService::init() {
    WriteData(FixtureData);
    qputenv(NewsServerVariable, FService->HostAndPort().toLatin1());
    FOpened.clear();
    SetUrlOpener([this](const QString& Address) {
        FOpened.append(Address);
        return true;
    });
}

void TestNewsService::cleanup() {
    SetUrlOpener({});
    qunsetenv(NewsServerVariable);
}

// Truncate matters: without it, a shorter write would leave the tail of a longer earlier content
// behind.
void TestNewsService::WriteData(const QByteArray& Data) {
    QFile file(FDataFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(Data), Data.size());
}

void TestNewsService::DataFileRules_data() {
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
    QTest::newRow("two fields") << Latin1("news = 7 | http://p.test/") << QByteArray();
    QTest::newRow("separator in a value")
        << Latin1("news = 7 | http://p.test/ | a<|>b") << QByteArray();
    QTest::newRow("site") << Latin1("site = moon | Moon") << Latin1("moon<|>Moon");
    QTest::newRow("site without a name") << Latin1("site = moon |") << QByteArray();
    QTest::newRow("unknown key") << Latin1("headline = 7") << QByteArray();
    QTest::newRow("no equals sign") << Latin1("news 7 | http://p.test/ | t") << QByteArray();
}

void TestNewsService::DataFileRules() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    const std::string text = "# comment\r\nnews-page = http://p.test/n\r\nsites-page = "
                             "http://p.test/s\r\n\r\n" +
                             line.toStdString() + "\r\n";
    std::ostringstream warnings;
    const auto data = ParseNewsData(ToLatin1(text), warnings);
    QCOMPARE(data.NewsPageURL, "http://p.test/n");
    QCOMPARE(data.SitesPageURL, "http://p.test/s");
    const auto body = line.trimmed().toLower().startsWith("site")
                          ? SitesReplyBody(data)
                          : NewsReplyBody(data, MaxNewsBlock);
    const auto expectedBody =
        QByteArray(ServiceMarker) + "\r\n" +
        (line.toLower().startsWith("site") ? "http://p.test/s" : "http://p.test/n") + "\r\n" +
        (reply.isEmpty() ? QByteArray() : reply + "\r\n");
    QCOMPARE(QByteArray::fromStdString(body), expectedBody);
    // A line left out is always explained in the log.
    QCOMPARE(warnings.str().empty(), !reply.isEmpty());
}

// Expected from the fixture at N=3: ID 0 and the file address are dropped, which leaves 30, 20 and
// 10 in file order, so "Beyond N=3" (ID 5) falls outside the block. The title's extra bar stays,
// and the character beyond Latin-1 arrives as "?".
void TestNewsService::FullUpdateInTheWindow() {
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<TK9VButton*>("btnUpdate"), Qt::LeftButton);
    auto* tree = form.findChild<TK9VTreeView*>("trvNews");

    QStringList shape;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        shape.append(QStringLiteral("%1%2/%3")
                         .arg((*it)->parent() ? QStringLiteral("  ") : QString(), (*it)->text(0))
                         .arg((*it)->data(0, NodeTagRole).toInt()));
    }
    QCOMPARE(shape, (QStringList{"Project News/-10", "  Third | with a bar/30",
                                 QStringLiteral("  Caf\u00e9 ?/20"), "  First/10",
                                 "Internet Sites/-20", "  Moon sighting/-40", "  Calendars/-40"}));

    const auto click = [&](QTreeWidgetItem* Item) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(Item).center());
    };
    // The group nodes open their page addresses; child(1) is the ID 20 item; a site opens the
    // sites page with "#" and its key appended.
    click(tree->topLevelItem(0));
    click(tree->topLevelItem(0)->child(1));
    click(tree->topLevelItem(1));
    click(tree->topLevelItem(1)->child(0));
    QCOMPARE(FOpened, (QStringList{"https://pub.test/news/", "https://pub.test/20",
                                   "https://pub.test/dir.html", "https://pub.test/dir.html#moon"}));
}

// The fetches are checked as soon as they return, so each call has completed its request by then.
void TestNewsService::NewsBlockSizeFromTheRequest() {
    QObject owner;
    TNewsManager manager(&owner);
    // With N=1 only ID 30, the first accepted line, comes back; with N=10 all four accepted lines
    // do.
    manager.FetchNews(Base() + QLatin1String(NewsRequestPath), 1);
    QVERIFY(manager.Connected());
    QCOMPARE(manager.NewsItems().size(), 1);
    QCOMPARE(manager.NewsItems()[0].ID, 30);
    manager.FetchNews(Base() + QLatin1String(NewsRequestPath), 10);
    QCOMPARE(manager.NewsItems().size(), 4);
    // N outside 1..100 is a bad request: an error page, no marker.
    manager.FetchNews(Base() + QLatin1String(NewsRequestPath), 0);
    QVERIFY(manager.ServerBusy());
    QVERIFY(manager.NewsItems().isEmpty());
}

// With the file gone the service still answers, but without the marker: not connected, yet busy
// rather than unreachable.
void TestNewsService::UnreadableDataFileIsABusyServer() {
    QVERIFY(QFile::remove(FDataFile));
    QObject owner;
    TNewsManager manager(&owner);
    manager.FetchSites(Base() + QLatin1String(SitesRequestPath));
    QVERIFY(!manager.Connected());
    QVERIFY(manager.ServerBusy());
    // Still a reachable server: the start-up probe shows the window.
    QVERIFY(ServerReachable(&owner));
}

// Built without a data file, this second service uses the repository's sample; only its shape is
// checked (a full block of positive IDs, https addresses, a non-empty site list) so that sample
// edits keep passing.
void TestNewsService::SampleDataIsServed() {
    TLocalNewsService sample; // the repository's sample data file
    QVERIFY2(sample.Start(), qPrintable(sample.ErrorText()));
    const auto base = QStringLiteral("http://") + sample.HostAndPort();
    QObject owner;
    TNewsManager manager(&owner);
    manager.FetchNews(base + QLatin1String(NewsRequestPath), NewsRequestN);
    QCOMPARE(manager.NewsItems().size(), NewsRequestN);
    for (const auto& item : manager.NewsItems()) {
        QVERIFY(item.ID > 0);
        QVERIFY(item.URL.startsWith(QLatin1String("https://")));
    }
    manager.FetchSites(base + QLatin1String(SitesRequestPath));
    QVERIFY(manager.Connected());
    QVERIFY(!manager.SiteItems().isEmpty());
    QVERIFY(manager.SitesPageURL().startsWith(QLatin1String("https://")));
}

void TestNewsService::NewsServerScriptServesTheSample() {
    // Listening on port 0 gets a free port from the system; closing right away leaves it for the
    // script.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const auto port = probe.serverPort();
    probe.close();

    QProcess script;
    auto environment = QProcessEnvironment::systemEnvironment();
    // The script learns where the CGI programs are from this variable; the port is its only
    // argument.
    environment.insert(QStringLiteral("MOONLEAF_NEWS_CGI_DIR"), QStringLiteral(NEWS_CGI_DIR));
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(QStringLiteral(NEWS_SERVER_SCRIPT), {QString::number(port)});
    QVERIFY(script.waitForStarted());
    // A server counts as up when a connection succeeds within 100 ms.
    const auto answers = [port] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(100);
    };
    QDeadlineTimer deadline(30000);
    // Polls for up to 30 s, and stops early if the script exits, so a failed start fails at the
    // check below instead of hanging.
    while (!answers() && !deadline.hasExpired() && script.state() == QProcess::Running)
        QTest::qWait(50);
    QVERIFY(answers());

    QObject owner;
    TNewsManager manager(&owner);
    manager.FetchNews(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(NewsRequestPath),
                      NewsRequestN);
    QCOMPARE(manager.NewsItems().size(), NewsRequestN);

    // A TERM ends the script, and lighttpd with it.
    script.terminate();
    QVERIFY(script.waitForFinished(5000));
    QCOMPARE(script.exitCode(), 0);
    QVERIFY(!answers());
}

QTEST_MAIN(TestNewsService)
#include "test_news_service.moc"
