#include "widgets/FormKit.h"
#include "widgets/TTextHalo.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace {

// White text on a white panel: only the halo can be seen.
QLabel* HaloLabelOn(QWidget& Panel) {
    Panel.resize(90, 30);
    SetFill(&Panel, Qt::white);
    auto* label = new QLabel(&Panel);
    label->setGeometry(10, 5, 70, 20);
    SetCaptionColor(label, Qt::white);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setGraphicsEffect(new TTextHalo(label));
    return label;
}

// Counts the events of one type a watched object receives.
class TEventCount : public QObject {
public:
    TEventCount(QObject* Watched, QEvent::Type Type) : FType(Type) {
        Watched->installEventFilter(this);
    }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        Count += Event->type() == FType;
        return false;
    }

private:
    QEvent::Type FType;
};

} // namespace

class TestTTextHalo : public QObject {
    Q_OBJECT

private slots:
    void ringsTheText();
    void emptyLabelTakesNoPicture();
};

void TestTTextHalo::ringsTheText() {
    QWidget panel;
    auto* label = HaloLabelOn(panel);
    const QImage blank = panel.grab().toImage();
    label->setText(QStringLiteral("HH"));
    const QImage ringed = panel.grab().toImage();

    auto const dark = [](const QImage& Image) {
        QRect found;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                if (qGray(Image.pixel(x, y)) < 64)
                    found |= QRect(x, y, 1, 1);
        return found;
    };
    QVERIFY(dark(blank).isEmpty());
    auto const ring = dark(ringed);
    QVERIFY(!ring.isEmpty());
    // The ring stays within its radius of the label.
    auto const dpr = ringed.devicePixelRatio();
    auto const reach = TTextHalo::HaloRadius;
    auto const room = QRectF(label->geometry().adjusted(-reach, -reach, reach, reach));
    auto const ringRect = QRectF(QPointF(ring.topLeft()) / dpr, QSizeF(ring.size()) / dpr);
    QCOMPARE(ringRect.intersected(room), ringRect);
}

// Taking the label's picture renders it off screen, which first sends every
// resize still pending in the window: the hidden menus would lay out all
// their items before the first paint.
void TestTTextHalo::emptyLabelTakesNoPicture() {
    QMainWindow window;
    auto* menu = window.menuBar()->addMenu(QStringLiteral("File"));
    menu->addAction(QStringLiteral("Close"));
    TEventCount menuResizes(menu, QEvent::Resize);
    auto* panel = new QWidget;
    auto* label = HaloLabelOn(*panel);
    window.setCentralWidget(panel);
    TEventCount labelPaints(label, QEvent::Paint);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(labelPaints.Count > 0);
    QCOMPARE(menuResizes.Count, 0);
}

QTEST_MAIN(TestTTextHalo)
#include "test_TTextHalo.moc"
