/*
 * Shows the gallery window; given --grab and a path, it saves a picture of the window there, then
 * exits with 0, or 1 if saving fails.
 */
#include "WidgetGallery.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    WidgetGallery gallery;
    gallery.show();
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype grab = arguments.indexOf(QStringLiteral("--grab"));
    // A --grab with no path after it is ignored.
    if (grab >= 0 && grab + 1 < arguments.size()) {
        // Once the window is laid out and painted.
        const QString file = arguments[grab + 1];
        QTimer::singleShot(300, &gallery, [&gallery, file] {
            QCoreApplication::exit(gallery.grab().save(file) ? 0 : 1);
        });
    }
    return app.exec();
}
