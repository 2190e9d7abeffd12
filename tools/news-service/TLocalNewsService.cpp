/*
 * Runs lighttpd as a child process on a free loopback port, serving the news CGI programs from a
 * temporary document root. Start stops any earlier server, finds lighttpd and builds the temporary
 * folder with copies of the two CGI programs. In Published mode it then renders the static replies
 * with news-publish. Each attempt writes the config from the template for a newly chosen port and
 * launches, probing the port until it answers. FDir, FPort and FProcess carry the state between
 * calls: DocumentRoot and Publish need the FDir that Start creates, and Stop ends the server and
 * drops its QProcess.
 */
#include "TLocalNewsService.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace {

// The probe releases its port before lighttpd binds it, so another program may take the port in
// between; Start then picks a new port and tries again, up to this many times.
constexpr int StartAttempts = 3;     // a port taken between probe and bind
constexpr int ReadyTimeoutMs = 5000; // lighttpd answers within milliseconds
constexpr int ProbeIntervalMs = 20;
constexpr int StopTimeoutMs = 3000;
constexpr int PublishTimeoutMs = 30000; // 101 small files, each synced
constexpr char Loopback[] = "127.0.0.1";

// lighttpd lives in /usr/sbin, which an ordinary user's PATH may lack.
QString FindLighttpd() {
    // PATH is searched first; the sbin folders are only a fallback.
    auto found = QStandardPaths::findExecutable(QStringLiteral("lighttpd"));
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(
            QStringLiteral("lighttpd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return found;
}

quint16 FreeLoopbackPort() {
    // Port 0 lets the kernel choose a free port. The probe closes when it goes out of scope, which
    // frees the port for lighttpd; 0 is returned when listening fails, and Start treats that as no
    // free port.
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QString::fromLatin1(Loopback)), 0))
        return 0;
    return probe.serverPort();
}

bool PortAnswers(quint16 Port) {
    QTcpSocket socket;
    socket.connectToHost(QString::fromLatin1(Loopback), Port);
    // Waits at most ProbeIntervalMs * 5 = 100 ms for the connection.
    return socket.waitForConnected(ProbeIntervalMs * 5);
}

bool CopyProgram(const QString& From, const QString& To) {
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first; the
    // copy ends up with mode 0755.
    QFile::remove(To);
    return QFile::copy(From, To) &&
           QFile::setPermissions(To, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                         QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                         QFileDevice::ExeOther);
}

} // namespace

TLocalNewsService::TLocalNewsService(QString DataFile, TMode Mode)
    : FDataFile(std::move(DataFile)), FMode(Mode) {}

TLocalNewsService::~TLocalNewsService() {
    // No lighttpd outlives the object; the temporary folder goes with FDir's own destructor.
    Stop();
}

QString TLocalNewsService::SampleDataFile() {
    return QStringLiteral(NEWS_SERVICE_SAMPLE_DATA);
}

QString TLocalNewsService::PublishProgram() {
    return QStringLiteral(NEWS_SERVICE_PUBLISH);
}

QString TLocalNewsService::DocumentRoot() const {
    // Empty until a Start has created the folder.
    return FDir ? FDir->filePath(QStringLiteral("root")) : QString();
}

bool TLocalNewsService::Publish() {
    if (!FDir) {
        FError = QStringLiteral("no document root yet");
        return false;
    }
    QProcess publish;
    // Merged so the reasons news-publish writes to its error stream reach FError together with its
    // normal output.
    publish.setProcessChannelMode(QProcess::MergedChannels);
    publish.start(PublishProgram(), {QFileInfo(FDataFile).absoluteFilePath(),
                                     FDir->filePath(QStringLiteral("root/published"))});
    // A timeout of 30 s, a crash or any nonzero exit (1 when the data file is refused, 2 when
    // writing failed) counts as failure.
    if (!publish.waitForFinished(PublishTimeoutMs) ||
        publish.exitStatus() != QProcess::NormalExit || publish.exitCode() != 0) {
        FError = QStringLiteral("news-publish failed: %1")
                     .arg(QString::fromLocal8Bit(publish.readAll()));
        return false;
    }
    return true;
}

QString TLocalNewsService::HostAndPort() const {
    return QStringLiteral("%1:%2").arg(QString::fromLatin1(Loopback)).arg(FPort);
}

bool TLocalNewsService::PrepareDocumentRoot() {
    // Each call makes a fresh folder; assigning the new pointer destroys the previous
    // QTemporaryDir, which removes its folder.
    FDir = std::make_unique<QTemporaryDir>();
    if (!FDir->isValid()) {
        FError = QStringLiteral("cannot create a temporary folder");
        return false;
    }
    auto const cgiBin = FDir->filePath(QStringLiteral("root/cgi-bin"));
    // mkpath creates both root and root/cgi-bin; the copies get the names of the two request
    // paths.
    if (!QDir().mkpath(cgiBin) ||
        !CopyProgram(QStringLiteral(NEWS_SERVICE_NEWS_CGI),
                     cgiBin + QStringLiteral("/OrvantaAppNewsBlock.cgi")) ||
        !CopyProgram(QStringLiteral(NEWS_SERVICE_SITES_CGI),
                     cgiBin + QStringLiteral("/OrvantaAppDirect.cgi"))) {
        FError = QStringLiteral("cannot place the CGI programs in %1").arg(cgiBin);
        return false;
    }
    return true;
}

bool TLocalNewsService::WriteConfig(quint16 Port) {
    QFile templ(QStringLiteral(NEWS_SERVICE_CONF_TEMPLATE));
    if (!templ.open(QIODevice::ReadOnly)) {
        FError = QStringLiteral("cannot read %1").arg(templ.fileName());
        return false;
    }
    auto text = QString::fromUtf8(templ.readAll());
    // The pattern is greedy and dot matches newlines, so it removes everything from the first "#
    // begin published" to the last "# end published" line.
    if (FMode == TMode::Cgi) {
        // A server without rewriting: every request reaches the programs.
        static const QRegularExpression published(
            QStringLiteral("# begin published.*# end published\\n"),
            QRegularExpression::DotMatchesEverythingOption);
        text.remove(published);
    }
    // Every placeholder in the template gets a value; the data file path is made absolute.
    text.replace(QStringLiteral("@DOCROOT@"), FDir->filePath(QStringLiteral("root")))
        .replace(QStringLiteral("@SERVICE_DIR@"), QStringLiteral(NEWS_SERVICE_DIR))
        .replace(QStringLiteral("@BIND@"), QString::fromLatin1(Loopback))
        .replace(QStringLiteral("@PORT@"), QString::number(Port))
        .replace(QStringLiteral("@DATA@"), QFileInfo(FDataFile).absoluteFilePath());
    QFile conf(FDir->filePath(QStringLiteral("lighttpd.conf")));
    // Truncate, since a retry on another port writes this file again over the previous attempt's
    // config.
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate) || conf.write(text.toUtf8()) < 0) {
        FError = QStringLiteral("cannot write %1").arg(conf.fileName());
        return false;
    }
    return true;
}

bool TLocalNewsService::Launch(const QString& Program) {
    FProcess = std::make_unique<QProcess>();
    // lighttpd's output goes straight to this process's own stdout and stderr.
    FProcess->setProcessChannelMode(QProcess::ForwardedChannels);
    // lighttpd stays in the foreground for good: should the test die without
    // stopping it, the kernel ends it with its parent.
    FProcess->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -D keeps lighttpd in the foreground, so the QProcess is the server itself and Stop can end
    // it.
    FProcess->start(Program, {QStringLiteral("-D"), QStringLiteral("-f"),
                              FDir->filePath(QStringLiteral("lighttpd.conf"))});
    if (!FProcess->waitForStarted()) {
        FError = QStringLiteral("cannot start %1: %2").arg(Program, FProcess->errorString());
        return false;
    }
    QDeadlineTimer deadline(ReadyTimeoutMs);
    while (!deadline.hasExpired()) {
        // A lighttpd that exits at once, for example because its port was taken, ends the wait now
        // instead of after 5 s, and Start then retries.
        if (FProcess->state() != QProcess::Running) {
            FError =
                QStringLiteral("lighttpd ended at start (exit code %1)").arg(FProcess->exitCode());
            return false;
        }
        // Each round costs up to 100 ms of connect wait plus a 20 ms sleep.
        if (PortAnswers(FPort))
            return true;
        QThread::msleep(ProbeIntervalMs);
    }
    FError = QStringLiteral("lighttpd did not answer on port %1").arg(FPort);
    return false;
}

bool TLocalNewsService::Start() {
    // A second Start must not leave the first server running.
    Stop();
    auto const program = FindLighttpd();
    if (program.isEmpty()) {
        FError = QStringLiteral("lighttpd is not installed");
        return false;
    }
    if (!PrepareDocumentRoot())
        return false;
    // Publishing comes before launch, so published/ exists at the first request.
    if (FMode == TMode::Published && !Publish())
        return false;
    for (int attempt = 0; attempt < StartAttempts; ++attempt) {
        FPort = FreeLoopbackPort();
        if (FPort == 0) {
            FError = QStringLiteral("no free port on 127.0.0.1");
            return false;
        }
        if (!WriteConfig(FPort))
            return false;
        if (Launch(program))
            return true;
        // The failed process is dropped; the next attempt writes the config again for its new
        // port.
        Stop();
    }
    return false;
}

void TLocalNewsService::Stop() {
    if (!FProcess)
        return;
    if (FProcess->state() != QProcess::NotRunning) {
        // SIGTERM first; when it has not ended after 3 s, SIGKILL and another wait of up to 3 s.
        FProcess->terminate();
        if (!FProcess->waitForFinished(StopTimeoutMs)) {
            FProcess->kill();
            FProcess->waitForFinished(StopTimeoutMs);
        }
    }
    // With FProcess empty, ProcessId reports 0 and a later Stop returns at once.
    FProcess.reset();
}
