/*
 * Finds the running executable's path, from the application object when one exists and otherwise
 * from the /proc/self/exe link, then derives its folder and file name from that path.
 */
#include "core/AppFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {
QString ExecutablePath() {
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationFilePath();
    std::error_code error;
    auto const path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? QString() : QString::fromStdString(path.string());
}
} // namespace

QString ProgramFolder() {
    const QString path = ExecutablePath();
    // No slash, as in the empty path left by a failed link read, gives an empty folder;
    // "/usr/bin/app" has its last slash at 8 and gives "/usr/bin/".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Everything up to and including the last separator.
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString ProgramFileName() {
    return QFileInfo(ExecutablePath()).fileName();
}
