/*
 * Tests the news service over plain HTTP against a local web server. It covers which whole data
 * files are accepted or refused, which methods and bodies are answered, what the CGI programs
 * refuse when run on their own, the caching headers of published replies, how publishing replaces
 * its folder, and whether one client's idle connections keep out another client. Requests go
 * through Exchange, a bare socket client that can bind any loopback source address and reads until
 * the server closes, so replies are seen byte for byte. Expected bodies come from Reply, which
 * builds them with the library functions NewsReplyBody and SitesReplyBody. Every case writes the
 * one shared data file path before using it.
 */
#include "NewsCgi.h"
#include "NewsData.h"
#include "TLocalNewsService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <netinet/in.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Request paths of the two programs: news blocks and the site directory.
constexpr char NewsPath[] = "/cgi-bin/OrvantaAppNewsBlock.cgi";
constexpr char SitesPath[] = "/cgi-bin/OrvantaAppDirect.cgi";
// Applies to each single send and receive, not to the whole exchange.
constexpr int ExchangeTimeoutMs = 5000;

// A valid file: both page addresses, three news items in descending ID order and one site.
const QByteArray GoodData = "news-page = https://pub.test/news/\n"
                            "sites-page = https://pub.test/dir.html\n"
                            "news = 3 | https://pub.test/3 | Three\n"
                            "news = 2 | https://pub.test/2 | Two\n"
                            "news = 1 | https://pub.test/1 | One\n"
                            "site = moon | Moon sighting\n";

struct THttpReply {
    int Status = 0;                       // 0: no reply at all
    QMap<QByteArray, QByteArray> Headers; // names in lower case
    QByteArray Body;
};

// One request over a fresh connection, from the source address given, read to
// the server's close; the reply split into status, headers and body.
THttpReply Exchange(quint16 Port, const QByteArray& Request,
                    const QByteArray& Source = "127.0.0.1") {
    // A reply with Status 0 stands for no reply at all: a failed socket, bind or connect, or
    // output that is not HTTP.
    THttpReply reply;
    int const fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return reply;
    // Binding the source address first lets a test speak as another client, since every 127.x.y.z
    // address is local on Linux.
    sockaddr_in from{}, to{};
    from.sin_family = to.sin_family = AF_INET;
    ::inet_pton(AF_INET, Source.constData(), &from.sin_addr);
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    to.sin_port = htons(Port);
    // 5000 ms becomes 5 s and 0 µs.
    timeval timeout{ExchangeTimeoutMs / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    QByteArray raw;
    // If bind or connect fails, nothing is read, and the empty buffer yields Status 0 below.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
        // The server may answer and close before a large body is sent.
        (void)::send(fd, Request.constData(), Request.size(), MSG_NOSIGNAL);
        char buffer[16384];
        for (;;) {
            // Zero means the server closed and a negative value means a timeout or an error;
            // either ends the read.
            auto const n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            raw.append(buffer, n);
        }
    }
    ::close(fd);
    auto const end = raw.indexOf("\r\n\r\n");
    // Anything that is not an HTTP/1.x reply with a complete header block counts as no reply.
    if (!raw.startsWith("HTTP/1.") || end < 0)
        return reply;
    // Split on LF only; trimming removes each line's CR. For "HTTP/1.1 200 OK" the second word
    // gives status 200.
    auto const lines = raw.left(end).split('\n');
    reply.Status = lines[0].split(' ').value(1).toInt();
    for (int i = 1; i < lines.size(); ++i) {
        // colon > 0 skips lines without a name; when a header repeats, its last value is kept.
        auto const colon = lines[i].indexOf(':');
        if (colon > 0)
            reply.Headers.insert(lines[i].left(colon).trimmed().toLower(),
                                 lines[i].mid(colon + 1).trimmed());
    }
    // The body starts after the four bytes of the blank line.
    reply.Body = raw.mid(end + 4);
    return reply;
}

// Connection: close makes the server close after its reply, which is where Exchange stops reading;
// each Extra header must end in CRLF.
QByteArray Get(const QByteArray& Target, const QByteArray& Extra = {}) {
    return "GET " + Target + " HTTP/1.1\r\nHost: news.test\r\n" + Extra +
           "Connection: close\r\n\r\n";
}

// A fresh file: the path may be left a link to a device by an earlier case.
bool WriteFile(const QString& Path, const QByteArray& Data) {
    // Removing the path first replaces a symbolic link instead of writing through it to its
    // target.
    QFile::remove(Path);
    QFile file(Path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Data) == Data.size();
}

QByteArray ReadFile(const QString& Path) {
    // A file that cannot be opened reads as empty, which never equals a service reply, since every
    // reply starts with the marker.
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Utf16(const QByteArray& Text, bool WithMark) {
    // Widens each Latin-1 byte into a little-endian 16-bit unit, optionally after the FF FE byte
    // order mark.
    auto const text = QString::fromLatin1(Text);
    QByteArray bytes = WithMark ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (auto c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

struct TPublishRun {
    int ExitCode = -1;
    QByteArray Output;
};

// Output and errors are merged so that a check can search one text; an abnormal exit reads as exit
// code -1.
TPublishRun RunPublish(const QString& DataFile, const QString& Folder) {
    QProcess publish;
    publish.setProcessChannelMode(QProcess::MergedChannels);
    publish.start(TLocalNewsService::PublishProgram(), {DataFile, Folder});
    publish.waitForFinished(30000);
    return {publish.exitStatus() == QProcess::NormalExit ? publish.exitCode() : -1,
            publish.readAll()};
}

// Builds the body the service should send: a positive N gives a news block of N items and 0 gives
// the site directory; a file that fails to load gives an empty string.
std::string Reply(const QString& DataFile, int N) {
    TNewsData data;
    std::time_t modified = 0;
    std::ostringstream log;
    if (!LoadNewsData(DataFile.toStdString(), data, modified, log))
        return {};
    return N > 0 ? NewsReplyBody(data, N) : SitesReplyBody(data);
}

} // namespace

// The service over HTTP: what it refuses, how it caches, how it publishes,
// against lighttpd on a loopback port.
class TestNewsServiceHttp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dataFileAsAWhole_data();
    void dataFileAsAWhole();
    void getAndHeadOnly_data();
    void getAndHeadOnly();
    void cgiProgramsRefuseOnTheirOwn_data();
    void cgiProgramsRefuseOnTheirOwn();
    void publishedRepliesCarryCachingHeaders();
    void publishReplacesAtomicallyAndRefusesBadData();
    void idleConnectionsOfOneClientLockNobodyOut();

private:
    QTemporaryDir FDir;
    QString FDataFile;
};

void TestNewsServiceHttp::initTestCase() {
    QVERIFY(FDir.isValid());
    FDataFile = FDir.filePath(QStringLiteral("news-data.txt"));
}

// Each row is a whole file: its bytes, or a path the data file becomes a link to; the expected
// news page, empty when the file is refused; and text the load log must contain.
void TestNewsServiceHttp::dataFileAsAWhole_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("linkTo");      // the data file is this path instead
    QTest::addColumn<QByteArray>("newsPage"); // empty: refused, 500 and a log line
    QTest::addColumn<QByteArray>("logged");

    // CR-only line ends after a UTF-8 mark must still parse.
    auto const cr = QByteArray(GoodData).replace('\n', '\r');
    QTest::newRow("UTF-8 mark, CR-only line ends")
        << QByteArray("\xEF\xBB\xBF") + cr << QString() << QByteArray("https://pub.test/news/")
        << QByteArray();
    QTest::newRow("empty") << QByteArray() << QString() << QByteArray() << QByteArray("empty");
    QTest::newRow("UTF-16 with a mark")
        << Utf16(GoodData, true) << QString() << QByteArray() << QByteArray("UTF-16");
    QTest::newRow("UTF-16 without a mark")
        << Utf16(GoodData, false) << QString() << QByteArray() << QByteArray("UTF-16");
    QTest::newRow("no page addresses")
        << QByteArray("# only a comment\nnews = 1 | https://pub.test/1 | One\n") << QString()
        << QByteArray() << QByteArray("no valid news-page");
    QTest::newRow("page address the program refuses")
        << QByteArray(GoodData).replace("https://pub.test/news/", "http:// pub.test/news/")
        << QString() << QByteArray() << QByteArray("line 1:");
    // The padding is made of comment characters, so every line stays valid and only the size can
    // cause the refusal.
    QTest::newRow("one byte over the limit")
        << GoodData + QByteArray(MaxDataFileBytes + 1 - GoodData.size(), '#') << QString()
        << QByteArray() << QByteArray("over 262144 bytes");
    // An endless file: only a bounded read ever answers.
    QTest::newRow("/dev/zero") << QByteArray() << QStringLiteral("/dev/zero") << QByteArray()
                               << QByteArray("over 262144 bytes");
}

void TestNewsServiceHttp::dataFileAsAWhole() {
    QFETCH(QByteArray, data);
    QFETCH(QString, linkTo);
    QFETCH(QByteArray, newsPage);
    QFETCH(QByteArray, logged);
    QVERIFY(WriteFile(FDataFile, data));
    // The link replaces the file just written, so every reader follows it to the linked path.
    if (!linkTo.isEmpty())
        QVERIFY(QFile::remove(FDataFile) && QFile::link(linkTo, FDataFile));

    TNewsData parsed;
    std::time_t modified = 0;
    std::ostringstream log;
    // Loading succeeds exactly when a news page is expected; an empty logged value matches any
    // log.
    QCOMPARE(LoadNewsData(FDataFile.toStdString(), parsed, modified, log), !newsPage.isEmpty());
    QVERIFY2(QByteArray::fromStdString(log.str()).contains(logged), log.str().c_str());

    // Through the CGI programs, which read the file at every request.
    TLocalNewsService service(FDataFile);
    QVERIFY2(service.Start(), qPrintable(service.ErrorText()));
    // Both programs must agree: either 500 without the marker, or 200 with the marker followed by
    // a pub.test address.
    for (auto const* target : {"/cgi-bin/OrvantaAppNewsBlock.cgi?N=3", SitesPath}) {
        auto const reply = Exchange(service.Port(), Get(target));
        if (newsPage.isEmpty()) {
            QCOMPARE(reply.Status, 500);
            QVERIFY(!reply.Body.startsWith(ServiceMarker));
        } else {
            QCOMPARE(reply.Status, 200);
            QVERIFY(reply.Body.startsWith(QByteArray(ServiceMarker) + "\r\nhttps://pub.test/"));
        }
    }
    // Nothing to publish from a file the programs refuse.
    QCOMPARE(RunPublish(FDataFile, FDir.filePath(QStringLiteral("out"))).ExitCode,
             newsPage.isEmpty() ? 1 : 0);
    QDir(FDir.filePath(QStringLiteral("out"))).removeRecursively();
}

void TestNewsServiceHttp::getAndHeadOnly_data() {
    // Each head holds %1 where the target goes; the body follows the blank line.
    QTest::addColumn<QByteArray>("head"); // request line and headers, without the empty line
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");

    QTest::newRow("GET") << QByteArray("GET %1 HTTP/1.1") << QByteArray() << 200;
    QTest::newRow("HEAD") << QByteArray("HEAD %1 HTTP/1.1") << QByteArray() << 200;
    QTest::newRow("POST") << QByteArray("POST %1 HTTP/1.1\r\nContent-Length: 3")
                          << QByteArray("N=3") << 405;
    QTest::newRow("PUT") << QByteArray("PUT %1 HTTP/1.1\r\nContent-Length: 0") << QByteArray()
                         << 405;
    QTest::newRow("DELETE") << QByteArray("DELETE %1 HTTP/1.1") << QByteArray() << 405;
    QTest::newRow("OPTIONS") << QByteArray("OPTIONS %1 HTTP/1.1") << QByteArray() << 405;
    // Refused from its header alone: the 10 MB are never read.
    QTest::newRow("10 MB POST") << QByteArray("POST %1 HTTP/1.1\r\nContent-Length: 10485760")
                                << QByteArray(65536, 'x') << 413;
    // A GET that carries a body is a bad request, not a refused method.
    QTest::newRow("GET with a body")
        << QByteArray("GET %1 HTTP/1.1\r\nContent-Length: 3") << QByteArray("abc") << 400;
}

void TestNewsServiceHttp::getAndHeadOnly() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QVERIFY(WriteFile(FDataFile, GoodData));
    TLocalNewsService service(FDataFile, TLocalNewsService::TMode::Published);
    QVERIFY2(service.Start(), qPrintable(service.ErrorText()));
    // A published reply, and a query form that only the CGI program answers.
    for (auto const* target :
         {"/cgi-bin/OrvantaAppNewsBlock.cgi?N=3", "/cgi-bin/OrvantaAppNewsBlock.cgi?N=03"}) {
        // Each row is sent to the published N=3 target and to N=03, so both the published reply
        // and the program give the same status.
        auto const request = QByteArray(head).replace("%1", target) +
                             "\r\nHost: news.test\r\nConnection: close\r\n\r\n" + body;
        auto const reply = Exchange(service.Port(), request);
        QCOMPARE(reply.Status, status);
        // A refused method names the methods that are allowed.
        if (status == 405)
            QCOMPARE(reply.Headers.value("allow"), QByteArray("GET, HEAD"));
        // HEAD gets the status and headers only.
        if (head.startsWith("HEAD"))
            QVERIFY(reply.Body.isEmpty());
        else if (status == 200)
            QVERIFY(reply.Body.startsWith(ServiceMarker));
    }
}

void TestNewsServiceHttp::cgiProgramsRefuseOnTheirOwn_data() {
    // Each row holds CGI variables added to the environment, and the expected first line of
    // output.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("status"); // empty: a 200 reply, which has no Status line

    QTest::newRow("GET") << QStringList{"REQUEST_METHOD=GET"} << QByteArray();
    QTest::newRow("POST") << QStringList{"REQUEST_METHOD=POST", "CONTENT_LENGTH=3"}
                          << QByteArray("Status: 405");
    QTest::newRow("GET with a body")
        << QStringList{"REQUEST_METHOD=GET", "CONTENT_LENGTH=3"} << QByteArray("Status: 413");
    QTest::newRow("GET, empty body")
        << QStringList{"REQUEST_METHOD=GET", "CONTENT_LENGTH=0"} << QByteArray();
}

// Behind a web server without the method filter of lighttpd.conf.in the
// programs refuse by themselves, before reading the data file.
void TestNewsServiceHttp::cgiProgramsRefuseOnTheirOwn() {
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, status);
    QVERIFY(WriteFile(FDataFile, GoodData));
    // Each program runs directly, with no web server: the data file and the query come from the
    // environment, and the row's variables override any inherited ones.
    for (auto const* program : {"OrvantaAppNewsBlock.cgi", "OrvantaAppDirect.cgi"}) {
        QProcess cgi;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVANTA_NEWS_DATA"), FDataFile);
        env.insert(QStringLiteral("QUERY_STRING"), QStringLiteral("N=3"));
        for (auto const& pair : environment)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        cgi.setProcessEnvironment(env);
        cgi.start(QStringLiteral(NEWS_CGI_DIR) + QLatin1Char('/') + QLatin1String(program), {});
        QVERIFY(cgi.waitForFinished(10000));
        auto const output = cgi.readAllStandardOutput();
        // A 200 reply has no Status line but does carry the marker; a refusal starts with its
        // status and carries no data.
        if (status.isEmpty()) {
            QVERIFY2(!output.contains("Status:") && output.contains(ServiceMarker),
                     output.constData());
        } else {
            QVERIFY2(output.startsWith(status), output.constData());
            QVERIFY(!output.contains(ServiceMarker));
        }
        if (status.startsWith("Status: 405"))
            QVERIFY(output.contains("Allow: GET, HEAD\r\n"));
    }
}

void TestNewsServiceHttp::publishedRepliesCarryCachingHeaders() {
    QVERIFY(WriteFile(FDataFile, GoodData));
    TLocalNewsService service(FDataFile, TLocalNewsService::TMode::Published);
    QVERIFY2(service.Start(), qPrintable(service.ErrorText()));
    auto const published = QDir(service.DocumentRoot() + QStringLiteral("/published"));
    // Publishing writes one file for each block size from 1 to MaxNewsBlock, plus one for the
    // directory.
    QCOMPARE(published.entryList(QDir::Files).size(), MaxNewsBlock + 1);

    struct TCase {
        const char* Target;
        int N; // 0: the directory
    };
    // The first three map onto published files, the rest reach the programs.
    const TCase cases[] = {{"/cgi-bin/OrvantaAppNewsBlock.cgi?N=1", 1},
                           {"/cgi-bin/OrvantaAppNewsBlock.cgi?N=100", 100},
                           {SitesPath, 0},
                           {"/cgi-bin/OrvantaAppNewsBlock.cgi?N=2&lang=en", 2},
                           {"/cgi-bin/OrvantaAppDirect.cgi?", 0}};
    for (auto const& c : cases) {
        auto const reply = Exchange(service.Port(), Get(c.Target));
        QCOMPARE(reply.Status, 200);
        // Whether a file or a program answers, the body must equal one built directly from the
        // data file.
        QCOMPARE(reply.Body.toStdString(), Reply(FDataFile, c.N));
        // Both paths must send the same headers: the shared cache control, plain text, a
        // modification time and a quoted tag.
        QCOMPARE(reply.Headers.value("cache-control"), QByteArray(ReplyCacheControl));
        QVERIFY(reply.Headers.value("content-type").startsWith("text/plain"));
        QVERIFY(!reply.Headers.value("last-modified").isEmpty());
        auto const tag = reply.Headers.value("etag");
        QVERIFY2(tag.startsWith('"') && tag.endsWith('"'), tag.constData());

        // A cache that holds the reply asks again for nothing.
        auto const again =
            Exchange(service.Port(), Get(c.Target, "If-None-Match: " + tag + "\r\n"));
        QCOMPARE(again.Status, 304);
        QVERIFY(again.Body.isEmpty());
        // A tag that does not match gets the full reply again.
        auto const other = Exchange(service.Port(), Get(c.Target, "If-None-Match: \"other\"\r\n"));
        QCOMPARE(other.Status, 200);
    }
    // N outside 1..100 is not published and the program refuses it.
    QCOMPARE(Exchange(service.Port(), Get("/cgi-bin/OrvantaAppNewsBlock.cgi?N=101")).Status, 400);
    QCOMPARE(Exchange(service.Port(), Get("/cgi-bin/OrvantaAppNewsBlock.cgi?N=0")).Status, 400);
}

void TestNewsServiceHttp::publishReplacesAtomicallyAndRefusesBadData() {
    auto const folder = FDir.filePath(QStringLiteral("published"));
    auto const dataA = FDir.filePath(QStringLiteral("a.txt"));
    auto const dataB = FDir.filePath(QStringLiteral("b.txt"));
    auto const bad = FDir.filePath(QStringLiteral("bad.txt"));
    QVERIFY(WriteFile(dataA, GoodData));
    QVERIFY(WriteFile(dataB, QByteArray(GoodData).replace("Three", "Three, changed")));
    QVERIFY(WriteFile(bad, Utf16(GoodData, true)));
    // B differs from A only in one title, so the two three-item replies can be told apart.
    auto const replyA = QByteArray::fromStdString(Reply(dataA, 3));
    auto const replyB = QByteArray::fromStdString(Reply(dataB, 3));
    QVERIFY(replyA != replyB);
    // Temporary folders beside the target, named .published.new-*, must not remain after any run,
    // failed or not.
    auto const leftovers = [&] {
        return QDir(FDir.path())
            .entryList({QStringLiteral(".published.new-*")}, QDir::AllEntries | QDir::Hidden);
    };

    // The first publish creates the folder, which later runs may then replace.
    auto run = RunPublish(dataA, folder);
    QVERIFY2(run.ExitCode == 0, run.Output.constData());
    QCOMPARE(ReadFile(folder + QStringLiteral("/news-3.txt")), replyA);

    // A bad file replaces nothing and says why.
    run = RunPublish(bad, folder);
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Output.contains("UTF-16") && run.Output.contains("unchanged"),
             run.Output.constData());
    QCOMPARE(ReadFile(folder + QStringLiteral("/news-3.txt")), replyA);
    // The folder still holds a complete publish: every block file and the directory.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), MaxNewsBlock + 1);
    QVERIFY(leftovers().isEmpty());

    // Only an earlier publish is replaced: a mistyped target loses nothing.
    auto const notPublished = FDir.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(notPublished) &&
            WriteFile(notPublished + QStringLiteral("/index.html"), "<html>"));
    // A data file and a folder holding something else are both refused with exit code 2.
    for (auto const& target : {dataB, notPublished}) {
        run = RunPublish(dataA, target);
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.Output.contains("nothing was replaced"), run.Output.constData());
    }
    QCOMPARE(ReadFile(notPublished + QStringLiteral("/index.html")), QByteArray("<html>"));
    // The data file given as a target is left as it was.
    QVERIFY(ReadFile(dataB).startsWith("news-page"));

    // A reader meanwhile sees the old reply or the new one, never a missing
    // or partial file.
    std::atomic<bool> stop = false;
    std::atomic<int> reads = 0, wrong = 0;
    // Reads the three-item file in a loop on its own thread while the main thread publishes.
    std::thread reader([&] {
        while (!stop) {
            auto const text = ReadFile(folder + QStringLiteral("/news-3.txt"));
            if (text != replyA && text != replyB)
                ++wrong;
            ++reads;
        }
    });
    // Ten runs alternate B and A; the last one, i = 9, publishes A, which the check below expects.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(RunPublish(i % 2 ? dataA : dataB, folder).ExitCode, 0);
    stop = true;
    reader.join();
    // At least one read must overlap the publishing, or the check proves nothing.
    QVERIFY(reads > 0);
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(ReadFile(folder + QStringLiteral("/news-3.txt")), replyA);
    QVERIFY(leftovers().isEmpty());
}

void TestNewsServiceHttp::idleConnectionsOfOneClientLockNobodyOut() {
    constexpr int SlowConnections = 1400;
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    // Raises the soft limit up to the hard limit when it cannot hold 1400 sockets plus headroom;
    // if it still cannot, the test is skipped.
    if (files.rlim_cur < SlowConnections + 100) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, SlowConnections + 200);
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur < SlowConnections + 100)
        QSKIP("not enough file descriptors for the slow client");
    QVERIFY(WriteFile(FDataFile, GoodData));
    TLocalNewsService service(FDataFile, TLocalNewsService::TMode::Published);
    QVERIFY2(service.Start(), qPrintable(service.ErrorText()));

    // One client (127.0.0.1) opens many connections and sends half a request
    // on each, then goes quiet.
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(service.Port());
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    std::vector<int> slow;
    // Closes every slow socket however the test ends, including after a failed check.
    auto const closeAll = qScopeGuard([&] {
        for (int fd : slow)
            ::close(fd);
    });
    for (int i = 0; i < SlowConnections; ++i) {
        int const fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(fd >= 0);
        slow.push_back(fd);
        QVERIFY2(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0, strerror(errno));
        // A request line with no blank line after it, so the server waits for the rest of the
        // request.
        static constexpr char Partial[] = "GET /cgi-bin/OrvantaAppDirect.cgi HTTP/1.1\r\n";
        (void)::send(fd, Partial, sizeof Partial - 1, MSG_NOSIGNAL);
    }
    QTest::qWait(500); // lighttpd has taken them all in

    // Another client is still served.
    auto const reply = Exchange(service.Port(), Get(SitesPath), "127.0.0.2");
    QCOMPARE(reply.Status, 200);
    QVERIFY(reply.Body.startsWith(ServiceMarker));
}

QTEST_GUILESS_MAIN(TestNewsServiceHttp)
#include "test_NewsServiceHttp.moc"
