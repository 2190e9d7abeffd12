#include "core/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

// QSaveFile would do the write, but it picks a random temporary name (so a
// file left by a killed save is never found again), syncs no folder, and
// replaces whatever stands at the path, a device node included.

namespace {

constexpr int MaxLinkHops = 40;                  // the kernel's own limit before ELOOP
constexpr mode_t PermissionBits = 0777;          // no set-id or sticky bits carried over
constexpr mode_t NewFileMode = 0666;             // less the umask, as for any new file
constexpr char TemporaryPrefix[] = ".moonleaf-"; // between the file's name and the pid
constexpr char TemporarySuffix[] = ".tmp";
constexpr qsizetype MaxPidDigits = 10; // a pid_t is a 32-bit int

bool Fail(QString* Error, const QString& Reason) {
    if (Error)
        *Error = Reason;
    return false;
}

bool FailWithErrno(QString* Error) {
    return Fail(Error, QString::fromLocal8Bit(std::strerror(errno)));
}

// The file a write really replaces: a settings file kept as a link (a
// dotfiles manager) stays a link, and the file it names gets the new text.
// A link to nothing leads to the file the write then creates.
bool FollowLinks(const QByteArray& Path, QByteArray& Target, QString* Error) {
    Target = Path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(Target.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        auto const length = ::readlink(Target.constData(), link.data(), size_t(link.size()));
        if (length < 0)
            return FailWithErrno(Error);
        if (length >= link.size()) {
            errno = ENAMETOOLONG;
            return FailWithErrno(Error);
        }
        link.truncate(length);
        auto const slash = Target.lastIndexOf('/');
        Target = link.startsWith('/') || slash < 0 ? link : Target.left(slash + 1) + link;
    }
    errno = ELOOP;
    return FailWithErrno(Error);
}

// The pid in a temporary name made for the file Name, or 0 for any other name.
pid_t TemporaryPid(const QByteArray& Entry, const QByteArray& Name) {
    auto const prefix = '.' + Name + TemporaryPrefix;
    if (!Entry.startsWith(prefix) || !Entry.endsWith(TemporarySuffix))
        return 0;
    auto const digits = Entry.mid(prefix.size(), Entry.size() - prefix.size() -
                                                     qsizetype(sizeof TemporarySuffix - 1));
    if (digits.isEmpty() || digits.size() > MaxPidDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    auto const pid = digits.toLongLong();
    return pid > 0 && pid <= INT_MAX ? pid_t(pid) : 0;
}

// A temporary file whose writer is gone was left by a save that was killed
// (or by this process in an earlier life of its pid); a live writer's file is
// its save in progress and stays.
void RemoveLeftovers(const QByteArray& Folder, const QByteArray& Name) {
    auto* const dir = ::opendir(Folder.constData());
    if (!dir)
        return;
    auto const closer = qScopeGuard([dir] { ::closedir(dir); });
    while (auto const* entry = ::readdir(dir)) {
        QByteArray const entryName(entry->d_name);
        auto const pid = TemporaryPid(entryName, Name);
        if (pid == 0)
            continue;
        if (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
}

// The rename is only durable once the folder that holds the name is synced.
// A file system that cannot sync a folder still has the new file in place,
// so a failure here is not a failed write.
void SyncFolder(const QByteArray& Folder) {
    auto const fd = ::open(Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteAll(int Fd, const QByteArray& Bytes) {
    qsizetype written = 0;
    while (written < Bytes.size()) {
        auto const n = ::write(Fd, Bytes.constData() + written, size_t(Bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}

} // namespace

TFileReadStatus ReadRegularFile(const QString& Path, qsizetype Limit, QByteArray& Bytes) {
    Bytes.clear();
    auto const name = QFile::encodeName(Path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT ? TFileReadStatus::Missing : TFileReadStatus::Unreadable;
    if (!S_ISREG(info.st_mode))
        return TFileReadStatus::NotARegularFile;
    // Should the name turn into a FIFO after the look above, the opening
    // still does not wait for a writer; the second look then refuses it.
    auto const fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? TFileReadStatus::Missing : TFileReadStatus::Unreadable;
    auto const closer = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &info) != 0)
        return TFileReadStatus::Unreadable;
    if (!S_ISREG(info.st_mode))
        return TFileReadStatus::NotARegularFile;

    // One byte past the limit tells a file of exactly Limit bytes from a
    // larger one, whatever size the file claims.
    Bytes.resize(Limit + 1);
    qsizetype got = 0;
    while (got < Bytes.size()) {
        auto const n = ::read(fd, Bytes.data() + got, size_t(Bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Bytes.clear();
            return TFileReadStatus::Unreadable;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > Limit) {
        Bytes.truncate(Limit);
        return TFileReadStatus::TooLarge;
    }
    Bytes.truncate(got);
    return TFileReadStatus::Read;
}

QString TemporaryName(const QString& Name, qint64 Pid) {
    return QStringLiteral(".%1%2%3%4")
        .arg(Name, QLatin1String(TemporaryPrefix), QString::number(Pid),
             QLatin1String(TemporarySuffix));
}

bool WriteFileAtomically(const QString& Path, const QByteArray& Bytes, bool CreateFolder,
                         QString* Error) {
    QByteArray target;
    if (!FollowLinks(QFile::encodeName(Path), target, Error))
        return false;
    auto const slash = target.lastIndexOf('/');
    auto const folder = slash < 0    ? QByteArray(".")
                        : slash == 0 ? QByteArray("/")
                                     : target.left(slash);
    auto const name = target.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return Fail(Error, QStringLiteral("not a regular file"));
    if (CreateFolder && !QDir().mkpath(QFile::decodeName(folder)))
        return Fail(Error, QStringLiteral("cannot make the folder"));

    struct stat old {};
    auto const exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return FailWithErrno(Error);
    // Renaming over a device node, a FIFO or a socket would replace it with
    // a plain file: as root, /dev/full or /dev/null.
    if (exists && !S_ISREG(old.st_mode))
        return Fail(Error, QStringLiteral("not a regular file"));
    // A file its owner made read-only stays as it is, though its folder
    // would allow the rename.
    if (exists && ::access(target.constData(), W_OK) != 0)
        return FailWithErrno(Error);

    RemoveLeftovers(folder, name);
    auto const temporary =
        folder + '/' + QFile::encodeName(TemporaryName(QFile::decodeName(name), ::getpid()));
    auto fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                     NewFileMode);
    if (fd < 0)
        return FailWithErrno(Error);
    bool renamed = false;
    auto const cleanup = qScopeGuard([&] {
        if (fd >= 0)
            ::close(fd);
        if (!renamed)
            ::unlink(temporary.constData());
    });
    if (exists) {
        // The new file keeps the old one's permissions, so a private file
        // stays private; and, written by the superuser, its owner.
        ::fchmod(fd, old.st_mode & PermissionBits);
        if (::geteuid() == 0) {
            // Best effort: a file the superuser could not hand back is still whole.
            [[maybe_unused]] auto const owned = ::fchown(fd, old.st_uid, old.st_gid);
        }
    }
    if (!WriteAll(fd, Bytes) || ::fsync(fd) != 0)
        return FailWithErrno(Error);
    auto const closed = ::close(fd);
    fd = -1;
    if (closed != 0 || ::rename(temporary.constData(), target.constData()) != 0)
        return FailWithErrno(Error);
    renamed = true;
    SyncFolder(folder);
    return true;
}
