#include "platform/InstanceGuard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The run-time folder is per user; where there is none, the temporary folder
// is shared, so the user's id goes into the names there.
QString LockFolder() {
    auto const runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

constexpr char NudgeKnock[] = "Moonleaf1\n";
constexpr char ShowKnock[] = "Moonleaf1 show\n";
// A request to show with a token: this, the token, then a line end.
constexpr char ShowWithTokenKnock[] = "Moonleaf1 show token=";
constexpr qsizetype LongestToken = 200;
constexpr int ListenBacklog = 8;
// A copy writes its lock's contents the instant after it makes the file: one
// still unreadable this much later was left half made (a crash, a full disk).
constexpr qint64 HalfMadeLockMs = 10000;
constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR; // connecting needs write permission

// The socket's address; false when the path does not fit (a run-time folder
// that deep leaves the program without the knock, not without a start).
bool SocketAddress(const QString& Path, sockaddr_un& Address) {
    auto const bytes = QFile::encodeName(Path);
    std::memset(&Address, 0, sizeof Address);
    Address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof Address.sun_path)
        return false;
    std::memcpy(Address.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

} // namespace

TInstanceGuard::TInstanceGuard(const QString& Name, QObject* Parent)
    : QObject(Parent), FName(Name) {}

TInstanceGuard::~TInstanceGuard() {
    for (auto const& connection : FConnections) {
        connection.Notifier->setEnabled(false);
        ::close(connection.Fd);
    }
    if (FServer < 0)
        return;
    delete FServerNotifier;
    ::close(FServer);
    ::unlink(QFile::encodeName(ServerName()).constData());
}

QString TInstanceGuard::LockFilePath() const {
    return LockFolder() + QStringLiteral("/%1-%2.lock").arg(FName).arg(getuid());
}

// A full path: the socket lives beside the lock, in the user's own run-time
// folder, rather than under a shared name in the temporary folder.
QString TInstanceGuard::ServerName() const {
    return LockFolder() + QStringLiteral("/%1-%2.socket").arg(FName).arg(getuid());
}

bool TInstanceGuard::Acquire() {
    if (FHeld)
        return true;
    FLock = std::make_unique<QLockFile>(LockFilePath());
    // Never stale by age: only a lock whose process is gone is taken over.
    FLock->setStaleLockTime(0);
    if (!FLock->tryLock(0)) {
        // A lock that names a dead process is removed by tryLock itself; one
        // that cannot be read or created (no folder) leaves the program
        // unguarded rather than refusing to start.
        if (FLock->error() != QLockFile::LockFailedError)
            return true;
        // One start at a time judges and removes it, as the toolkit does for
        // the stale locks it takes over: two starts that found it together
        // would otherwise each remove the other's new lock by its name.
        QLockFile removing(LockFilePath() + QStringLiteral(".rmlock"));
        if (!removing.tryLock(0) || !HalfMadeLockAbandoned() || !FLock->removeStaleLockFile() ||
            !FLock->tryLock(0)) {
            FLock.reset();
            return false;
        }
    }
    FHeld = true;
    // Without the socket the program still runs, only deaf to the knock.
    Listen();
    return true;
}

// A lock that names no process (empty, or cut short) is one the toolkit
// never takes over, as this guard's locks never grow stale by age: every
// later start would refuse itself for good. It is taken over once it is
// old enough not to be a copy's lock in the making and nobody answers at
// the socket beside it.
bool TInstanceGuard::HalfMadeLockAbandoned() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (FLock->getLockInfo(&pid, &host, &application))
        return false;
    auto const made = QFileInfo(LockFilePath()).lastModified();
    // Either way: a clock set back must not keep it for good.
    if (!made.isValid() || std::abs(made.msecsTo(QDateTime::currentDateTime())) < HalfMadeLockMs)
        return false;
    sockaddr_un address;
    if (!SocketAddress(ServerName(), address))
        return true;
    auto const fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    auto const answered = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return !answered;
}

void TInstanceGuard::Listen() {
    sockaddr_un address;
    if (!SocketAddress(ServerName(), address))
        return;
    auto const fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // A socket left behind by a copy that was killed would block binding;
    // holding the lock means nobody else owns it.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return;
    }
    // Only the user may knock. The socket is made private before it listens,
    // and until it listens every connection is refused, so no other user
    // reaches it even for an instant; the umask, which every thread of the
    // process shares, is never touched.
    if (::chmod(address.sun_path, OwnerOnly) != 0 || ::listen(fd, ListenBacklog) != 0) {
        ::close(fd);
        ::unlink(address.sun_path);
        return;
    }
    FServer = fd;
    FServerNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(FServerNotifier, &QSocketNotifier::activated, this, &TInstanceGuard::AcceptConnections);
}

void TInstanceGuard::AcceptConnections() {
    for (;;) {
        auto const client = ::accept4(FServer, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            return; // EAGAIN: all taken; anything else: try again next time
        // A caller that connects and never writes must not hold a descriptor
        // for the program's life, nor crowd out a real knock.
        if (FConnections.size() >= size_t(MaxOpenConnections))
            CloseConnection(FConnections.front().Fd);
        auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        auto* silence = new QTimer(this);
        silence->setSingleShot(true);
        FConnections.push_back({client, notifier, silence});
        connect(notifier, &QSocketNotifier::activated, this, [this, client] { ReadKnock(client); });
        connect(silence, &QTimer::timeout, this, [this, client] { CloseConnection(client); });
        silence->start(SilenceLimitMs);
    }
}

void TInstanceGuard::ReadKnock(int Fd) {
    // Any knock counts; of what it says only the one request to show is
    // told apart, and nothing else is trusted. A connection closed without a
    // byte is no knock.
    char buffer[256];
    auto const got = ::read(Fd, buffer, sizeof buffer);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    CloseConnection(Fd);
    if (got <= 0)
        return;
    emit InstanceMessage();
    QByteArray const knock(buffer, got);
    if (knock == QByteArray(ShowKnock, sizeof ShowKnock - 1)) {
        emit ShowRequested({});
        return;
    }
    QByteArray const withToken(ShowWithTokenKnock, sizeof ShowWithTokenKnock - 1);
    if (knock.startsWith(withToken) && knock.endsWith('\n')) {
        auto const token = QString::fromLatin1(knock.mid(withToken.size()).chopped(1));
        if (CarriableToken(token))
            emit ShowRequested(token);
    }
}

void TInstanceGuard::CloseConnection(int Fd) {
    auto const connection = std::find_if(FConnections.begin(), FConnections.end(),
                                         [Fd](const TConnection& C) { return C.Fd == Fd; });
    if (connection == FConnections.end())
        return;
    // The notifier goes quiet before its descriptor closes; both it and the
    // timer may be the very sender now calling, so they go later.
    connection->Notifier->setEnabled(false);
    connection->Silence->stop();
    ::close(connection->Fd);
    connection->Notifier->deleteLater();
    connection->Silence->deleteLater();
    FConnections.erase(connection);
}

bool TInstanceGuard::CarriableToken(const QString& Token) {
    if (Token.isEmpty() || Token.size() > LongestToken)
        return false;
    return std::all_of(Token.begin(), Token.end(),
                       [](QChar C) { return C.unicode() > 0x20 && C.unicode() < 0x7f; });
}

bool TInstanceGuard::NotifyFirstInstance(int TimeoutMs, TKnock Knock,
                                         const QString& ActivationToken) const {
    sockaddr_un address;
    if (!SocketAddress(ServerName(), address))
        return false;
    auto const fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A Unix socket's connect and send wait only while the first copy's queue
    // is full, and then no longer than the send time-out.
    timeval timeout{TimeoutMs / 1000, (TimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    auto knock = Knock == TKnock::Show ? QByteArray(ShowKnock, sizeof ShowKnock - 1)
                                       : QByteArray(NudgeKnock, sizeof NudgeKnock - 1);
    if (Knock == TKnock::Show && CarriableToken(ActivationToken))
        knock = QByteArray(ShowWithTokenKnock) + ActivationToken.toLatin1() + '\n';
    auto const sent =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, knock.constData(), size_t(knock.size()), MSG_NOSIGNAL) == knock.size();
    ::close(fd);
    return sent;
}
