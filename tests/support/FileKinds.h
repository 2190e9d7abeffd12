#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Things that can stand where a program expects a file: tests put each kind
// in a file's place and check that readers and writers leave it as it was.

enum class TFileKind { Regular, Folder, Fifo, Device, LinkToDevice, LinkToRegular, LinkToNothing };

// The device a test may use: a node of its own made in Folder (the numbers of
// /dev/full, harmless to read or write) where the system allows one, else
// /dev/full itself, which an ordinary user cannot replace.
inline QString TestDevice(const QString& Folder) {
    constexpr unsigned FullMajor = 1;
    constexpr unsigned FullMinor = 7;
    auto const own = Folder + QStringLiteral("/device");
    if (QFile::exists(own) || ::mknod(QFile::encodeName(own).constData(), S_IFCHR | 0600,
                                      makedev(FullMajor, FullMinor)) == 0)
        return own;
    return QStringLiteral("/dev/full");
}

// Puts a thing of Kind at Path (links point into Folder); Content goes into
// the regular file a Regular or LinkToRegular kind has. Returns the path a
// test should name: Path, or /dev/full for a Device where no node could be made.
inline QString MakeFileKind(TFileKind Kind, const QString& Folder, const QString& Path,
                            const QByteArray& Content = QByteArray("[General]\nHijriOffSet=1\n")) {
    auto const writeRegular = [&Content](const QString& File) {
        QFile file(File);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(Content);
    };
    auto const encoded = QFile::encodeName(Path);
    switch (Kind) {
    case TFileKind::Regular:
        writeRegular(Path);
        return Path;
    case TFileKind::Folder:
        ::mkdir(encoded.constData(), 0700);
        return Path;
    case TFileKind::Fifo:
        ::mkfifo(encoded.constData(), 0600);
        return Path;
    case TFileKind::Device:
        return TestDevice(Folder);
    case TFileKind::LinkToDevice:
        QFile::link(TestDevice(Folder), Path);
        return Path;
    case TFileKind::LinkToRegular:
        writeRegular(Folder + QStringLiteral("/target"));
        QFile::link(Folder + QStringLiteral("/target"), Path);
        return Path;
    case TFileKind::LinkToNothing:
        QFile::link(Folder + QStringLiteral("/nothing"), Path);
        return Path;
    }
    return Path;
}

// What stands at Path, to compare before and after: its type and inode, a
// link's text and what it leads to, a regular file's size and digest.
inline QString Fingerprint(const QString& Path) {
    auto const encoded = QFile::encodeName(Path);
    struct stat info {};
    if (::lstat(encoded.constData(), &info) != 0)
        return QStringLiteral("nothing");
    auto print = QStringLiteral("mode %1 inode %2").arg(info.st_mode, 0, 8).arg(info.st_ino);
    if (S_ISLNK(info.st_mode))
        return print +
               QStringLiteral(" -> %1 (%2)")
                   .arg(QFile::symLinkTarget(Path), Fingerprint(QFile::symLinkTarget(Path)));
    if (S_ISREG(info.st_mode)) {
        QFile file(Path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        print += QStringLiteral(" size %1 sha256 %2")
                     .arg(info.st_size)
                     .arg(QString::fromLatin1(hash.result().toHex()));
    }
    return print;
}
