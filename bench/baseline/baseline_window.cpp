// One QWidget window of the main window's size with a label, shown at once;
// says on standard error when it was first painted, as Moonleaf does under
// MOONLEAF_STARTUP_TRACE, and ends there when that is set to "exit".
//
// Built with MOONLEAF_DESIGN_TEXTS, the window also draws the texts of
// Moonleaf's first page in its five fonts: what a Qt program pays at the
// least to show them, each font's texts laid out and drawn once, in one line.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#ifdef MOONLEAF_DESIGN_TEXTS
namespace {
// The families as the benchmark's desktop has them ("Times New Roman" is
// missing there; Moonleaf draws in its stand-in), and a December page's texts.
struct TDesignText {
    const char* Family;
    int Pixels;
    bool Bold;
    const char* Text;
};
constexpr TDesignText DesignTexts[] = {
    {"Verdana", 11, false,
     "January December, 2026 Jumada Al-Thani - Rajab, 1448 Sun Mon Tue Wed Thur Fri Sat"},
    {"Verdana", 11, true, "MOONLEAF v1.4 www.orvanta.example"},
    {"MS Sans Serif", 11, false, "File Tools Options Help 2026 Go Today Options << Prev Next >>"},
    {"Liberation Serif", 16, true, "0123456789"},
    {"Liberation Serif", 13, true,
     "Gregorian (Christian) Date Hijri Date (small probability of 1-2 day error)"},
};

class TDesignTexts : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        int baseline = 0;
        for (auto const& entry : DesignTexts) {
            QFont font(QString::fromLatin1(entry.Family));
            font.setPixelSize(entry.Pixels);
            font.setBold(entry.Bold);
            painter.setFont(font);
            baseline += 20;
            painter.drawText(QPoint(0, baseline), QString::fromLatin1(entry.Text));
        }
    }
};
} // namespace
#endif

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
#ifdef MOONLEAF_DESIGN_TEXTS
    layout->addWidget(new TDesignTexts(&window), 1);
#endif
    TPaintTrace trace;
    window.installEventFilter(&trace);
    window.show();
    return app.exec();
}
