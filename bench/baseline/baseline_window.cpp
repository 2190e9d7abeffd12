// One QWidget window of the main window's size with a label, shown at once;
// says on standard error when it was first painted, as Moonleaf does under
// MOONLEAF_STARTUP_TRACE, and ends there when that is set to "exit".
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

class TPaintTrace : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            Watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                std::fprintf(stderr, "baseline: painted\n");
                std::fflush(stderr);
                if (qgetenv("MOONLEAF_STARTUP_TRACE") == "exit")
                    std::_Exit(0);
            });
        }
        return false;
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.resize(422, 459);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A bare Qt Widgets window"), &window));
    TPaintTrace trace;
    window.installEventFilter(&trace);
    window.show();
    return app.exec();
}
