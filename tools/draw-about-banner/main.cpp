// draw-about-banner OUTPUT_FILE: writes the About box's banner as a PNG.
#include "DrawAboutBanner.h"

#include <QGuiApplication>
#include <cstdio>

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
    if (!DrawAboutBanner().save(path, "PNG")) {
        std::fprintf(stderr, "draw-about-banner: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
