// draw-about-banner OUTPUT_FILE: writes the About box's banner as a PNG, and
// beside it, named with "@2x" before the suffix, the banner drawn at twice the
// resolution.
#include "DrawAboutBanner.h"

#include <QGuiApplication>
#include <cstdio>
#include <utility>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-about-banner OUTPUT_FILE\n");
        return 2;
    }
    // Fonts need an application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    auto const path = QString::fromLocal8Bit(argv[1]);
    auto const dot = path.lastIndexOf(u'.');
    auto const doublePath =
        dot > path.lastIndexOf(u'/') ? path.left(dot) + "@2x" + path.mid(dot) : path + "@2x";
    for (auto const& [file, scale] : {std::pair{path, 1}, std::pair{doublePath, 2}})
        if (!DrawAboutBanner(scale).save(file, "PNG")) {
            std::fprintf(stderr, "draw-about-banner: cannot write %s\n", qPrintable(file));
            return 1;
        }
    return 0;
}
