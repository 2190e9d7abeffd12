#include "news/NewsWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

// The program opens the news module at the first news use. It is looked for
// beside the program (the build tree) and then in the program's library
// folder relative to it (an installed copy, wherever the prefix is). Only
// these two absolute places: the loader's own search path (LD_LIBRARY_PATH,
// the current folder) must not decide which code the program runs.
INewsWindow* MakeNewsWindow(QString* Error) {
    static QLibrary* module = nullptr; // never unloaded: its window may live to the end
    if (!module) {
        const QDir programDir(QCoreApplication::applicationDirPath());
        const QString fileName = QStringLiteral(MOONLEAF_NEWS_MODULE_FILE);
        QStringList tried;
        for (const QString& path :
             {programDir.filePath(fileName),
              QDir::cleanPath(programDir.filePath(QStringLiteral(MOONLEAF_NEWS_MODULE_DIR) +
                                                  QLatin1Char('/') + fileName))}) {
            tried << path;
            if (!QFileInfo::exists(path))
                continue;
            auto* library = new QLibrary(path);
            if (library->load()) {
                module = library;
                break;
            }
            if (Error)
                *Error = library->errorString();
            delete library;
            return nullptr;
        }
        if (!module) {
            if (Error)
                *Error = QStringLiteral("no news module at ") + tried.join(QStringLiteral(" or "));
            return nullptr;
        }
    }
    using Maker = INewsWindow* (*)();
    auto make = reinterpret_cast<Maker>(module->resolve(MOONLEAF_NEWS_WINDOW_MAKER));
    if (!make) {
        if (Error)
            *Error = module->errorString();
        return nullptr;
    }
    return make();
}
