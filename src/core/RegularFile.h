#pragma once

#include <QByteArray>
#include <QString>

// How reading a file went.
enum class TFileReadStatus {
    Read,            // the whole file is in Bytes
    Missing,         // nothing there; Bytes is empty
    TooLarge,        // Bytes holds the first Limit bytes; the rest was not read
    NotARegularFile, // a folder, FIFO, device or socket; nothing was read
    Unreadable,      // there, but it cannot be opened or read
};

// Reads the regular file at Path (a symbolic link to one is followed), at
// most Limit bytes of it. Anything else is never opened: a FIFO would block
// the reader until some writer came, and a device can stream without end.
TFileReadStatus ReadRegularFile(const QString& Path, qsizetype Limit, QByteArray& Bytes);

// Writes Bytes to a temporary file beside Path and renames it over Path, so
// Path holds either its old or its new content, whatever happens meanwhile;
// the file and then its folder are synced before this returns. A symbolic
// link is written through; only a regular file is ever replaced, so a link
// to a device, a FIFO or a folder is refused. The folder is created if needed
// (unless CreateFolder is false). The temporary file has a name of its own
// (see TemporaryName), so one left by a save that was killed is found and
// removed by the next. False when anything fails, with the old file untouched,
// no temporary file left and, when Error is given, a short reason in it.
bool WriteFileAtomically(const QString& Path, const QByteArray& Bytes, bool CreateFolder = true,
                         QString* Error = nullptr);

// The temporary name a write to the file Name makes in its folder, for the
// process Pid: ".<Name>.moonleaf-<Pid>.tmp".
QString TemporaryName(const QString& Name, qint64 Pid);
