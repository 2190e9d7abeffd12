#include "platform/InstanceGuard.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

namespace {

// The run-time folder is per user; where there is none, the temporary folder
// is shared, so the user's id goes into the names there.
QString LockFolder() {
    auto const runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

constexpr char Knock[] = "Moonleaf1\n";

} // namespace

TInstanceGuard::TInstanceGuard(const QString& Name, QObject* Parent)
    : QObject(Parent), FName(Name) {}

TInstanceGuard::~TInstanceGuard() {
    if (FServer)
        FServer->close();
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
        FLock.reset();
        return false;
    }
    FHeld = true;
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left behind by a copy that was killed would block listening;
    // holding the lock means nobody else owns it.
    QLocalServer::removeServer(ServerName());
    connect(FServer, &QLocalServer::newConnection, this, [this] {
        while (auto* socket = FServer->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // Any knock counts; what it says is not trusted or parsed.
                socket->readAll();
                socket->disconnectFromServer();
                emit InstanceMessage();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    FServer->listen(ServerName());
    return true;
}

bool TInstanceGuard::NotifyFirstInstance(int TimeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(TimeoutMs))
        return false;
    socket.write(Knock);
    auto const sent = socket.waitForBytesWritten(TimeoutMs);
    socket.disconnectFromServer();
    return sent;
}
