// draw-app-icon OUTPUT_DIR: writes OUTPUT_DIR/<N>x<N>/apps/<icon name>.png for
// every icon size, the layout of an icon theme folder.
#include "DrawAppIcon.h"

#include <QDir>
#include <cstdio>

namespace {
constexpr const char* IconName = "io.github.moonleaf.Moonleaf";
}

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-app-icon OUTPUT_DIR\n");
        return 2;
    }
    for (int size : AppIconSizes) {
        auto const folder = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        auto const path = QString("%1/%2.png").arg(folder, IconName);
        if (!QDir().mkpath(folder) || !DrawAppIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "draw-app-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
