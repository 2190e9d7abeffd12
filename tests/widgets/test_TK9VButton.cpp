/*
 * Checks TK9VButton's look and input by grabbing it into an image and testing single pixels, and
 * by counting signals with QSignalSpy. MakeButton gives every test the same 75 by 25 button with a
 * fixed unantialiased font and four distinct frame and caption colours, so each expected colour
 * can come from only one property. Enter and Leave send hover events straight to the widget, which
 * sets the hot state without moving the real pointer; tests that show a window also park the
 * cursor away from it. TUnderlineStyle answers only the mnemonic-underline hint, so one test can
 * turn underlining on and off.
 */
#include "widgets/TK9VButton.h"

#include <QDialog>
#include <QEnterEvent>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Colours that differ from each other and from every default, so a painter
// that takes the wrong property shows the wrong pixel.
const QColor Outline(200, 0, 0);
const QColor Highl(0, 200, 0);
const QColor Shadw(0, 0, 200);
const QColor Hot(255, 255, 0);
const QColor Silver(192, 192, 192);
const QColor Gray(128, 128, 128);
const QColor Black(0, 0, 0);

// Sends an enter event at the widget's centre. The same point serves as local and window position,
// and the screen position comes from mapToGlobal.
void Enter(QWidget& Widget) {
    const QPointF local(Widget.width() / 2.0, Widget.height() / 2.0);
    QEnterEvent event(local, local, Widget.mapToGlobal(local));
    QCoreApplication::sendEvent(&Widget, &event);
}

void Leave(QWidget& Widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&Widget, &event);
}

// Pixels of exactly this colour inside the caption area (the frame excluded).
int CaptionPixels(const QImage& Image, const QColor& Color) {
    int count = 0;
    for (int y = 2; y < Image.height() - 2; ++y)
        for (int x = 2; x < Image.width() - 2; ++x)
            if (Image.pixelColor(x, y) == Color)
                ++count;
    return count;
}

// The host's answer to whether mnemonics are underlined now (many styles:
// only while Alt is held).
class TUnderlineStyle : public QProxyStyle {
public:
    explicit TUnderlineStyle(bool Underline) : FUnderline(Underline) {}
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override {
        // The bool is returned as the hint's int value, 1 or 0; every other hint goes to the base
        // style.
        if (Hint == SH_UnderlineShortcut)
            return FUnderline;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }

private:
    bool FUnderline;
};

} // namespace

class TestTK9VButton : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void paints_data();
    void paints();
    void enterAndExitSignals();
    void doubleClickGivesTwoClicks();
    void modalResultEndsDialog();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void focusShowsAMark();
    void mnemonicAsTheStyleDrawsIt();
    void hotStateDoesNotOutliveThePointer_data();
    void hotStateDoesNotOutliveThePointer();

private:
    std::unique_ptr<TK9VButton> MakeButton();
};

std::unique_ptr<TK9VButton> TestTK9VButton::MakeButton() {
    auto button = std::make_unique<TK9VButton>();
    QFont font = button->font();
    // A fixed pixel size keeps the caption the same size on every host, so the pixel counts below
    // hold.
    font.setPixelSize(14);
    font.setStyleStrategy(QFont::NoAntialias); // glyph pixels in the pen colour only
    button->setFont(font);
    button->setText(QStringLiteral("MWM"));
    button->resize(75, 25);
    button->setProperty("BorderColor", Outline);
    button->setProperty("BorderColorHighl", Highl);
    button->setProperty("BorderColorShadw", Shadw);
    button->setProperty("HighlightColor", Hot);
    return button;
}

void TestTK9VButton::defaults() {
    TK9VButton button;
    QCOMPARE(button.property("BorderColor").value<QColor>(), Silver);
    QCOMPARE(button.property("BorderColorHighl").value<QColor>(), QColor(Qt::white));
    QCOMPARE(button.property("BorderColorShadw").value<QColor>(), Gray);
    QCOMPARE(button.property("HighlightColor").value<QColor>(), QColor(Qt::white));
    // HotTrack is on by default, and the caption's text colour starts silver, the same as the
    // outline.
    QCOMPARE(button.property("HotTrack").toBool(), true);
    QCOMPARE(button.palette().color(QPalette::ButtonText), Silver);
}

void TestTK9VButton::paints_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pointerInside");
    QTest::addColumn<QString>("press"); // "", "mouse" or "key"
    QTest::addColumn<bool>("hotTrack");
    // topLeft is the expected colour of the top and left edges, and bottomRight that of the bottom
    // and right. Both are the outline when flat, highlight then shadow when raised, and swapped
    // when sunken.
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("bottomRight");
    QTest::addColumn<QColor>("caption");

    QTest::newRow("at rest: flat outline, silver caption")
        << true << false << "" << true << Outline << Outline << Silver;
    QTest::newRow("pointer inside: raised, highlight caption")
        << true << true << "" << true << Highl << Shadw << Hot;
    QTest::newRow("pointer inside, HotTrack off: raised, silver caption")
        << true << true << "" << false << Highl << Shadw << Silver;
    QTest::newRow("pressed with the mouse: sunken")
        << true << true << "mouse" << true << Shadw << Highl << Hot;
    // The key holds the button down, yet with the pointer outside it is drawn flat rather than
    // sunken.
    QTest::newRow("pressed by keyboard, pointer elsewhere: flat")
        << true << false << "key" << true << Outline << Outline << Silver;
    QTest::newRow("disabled: flat, gray caption")
        << false << false << "" << true << Outline << Outline << Gray;
    QTest::newRow("disabled under the pointer: still flat and gray")
        << false << true << "" << true << Outline << Outline << Gray;
}

void TestTK9VButton::paints() {
    QFETCH(bool, enabled);
    QFETCH(bool, pointerInside);
    QFETCH(QString, press);
    QFETCH(bool, hotTrack);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);
    QFETCH(QColor, caption);

    auto button = MakeButton();
    button->setProperty("HotTrack", hotTrack);
    // The pointer arrives while the button is enabled; disabling it later
    // must still give the flat look.
    if (pointerInside)
        Enter(*button);
    if (press == QLatin1String("mouse"))
        QTest::mousePress(button.get(), Qt::LeftButton);
    else if (press == QLatin1String("key"))
        QTest::keyPress(button.get(), Qt::Key_Space);
    button->setEnabled(enabled);
    // Disabling must not release a press already made, so each pressed row really draws a button
    // that is down.
    if (!press.isEmpty())
        QVERIFY(button->isDown());

    const QImage image = button->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // Three points on the top and left edges, then three on the bottom and right, including
    // opposite corners.
    QCOMPARE(image.pixelColor(0, 0), topLeft);
    QCOMPARE(image.pixelColor(w / 2, 0), topLeft);
    QCOMPARE(image.pixelColor(0, h / 2), topLeft);
    QCOMPARE(image.pixelColor(w / 2, h - 1), bottomRight);
    QCOMPARE(image.pixelColor(w - 1, h / 2), bottomRight);
    QCOMPARE(image.pixelColor(w - 1, h - 1), bottomRight);
    // In every row the second ring, just inside the outline, is black.
    QCOMPARE(image.pixelColor(1, 1), Black);
    QCOMPARE(image.pixelColor(w - 2, h - 2), Black);

    // More than ten pixels in the expected colour shows the caption was drawn, and none of the
    // other caption colours may appear.
    QVERIFY2(CaptionPixels(image, caption) > 10, "caption not drawn in the expected colour");
    for (const QColor& other : {Silver, Gray, Hot}) {
        if (other != caption)
            QCOMPARE(CaptionPixels(image, other), 0);
    }
    // Only black and the caption colour inside the frame.
    QCOMPARE(CaptionPixels(image, caption) + CaptionPixels(image, Black), (w - 4) * (h - 4));
}

void TestTK9VButton::enterAndExitSignals() {
    auto button = MakeButton();
    QSignalSpy entered(button.get(), &TK9VButton::OnMouseEnter);
    QSignalSpy exited(button.get(), &TK9VButton::OnMouseExit);

    Enter(*button);
    // A second enter while already inside must not emit again, and the same holds for the second
    // leave.
    Enter(*button); // already inside: no second signal
    QCOMPARE(entered.count(), 1);
    // The signal's first argument is the button itself.
    QCOMPARE(entered.at(0).at(0).value<QObject*>(), button.get());
    Leave(*button);
    Leave(*button);
    QCOMPARE(exited.count(), 1);
    QVERIFY(!button->MouseInside());

    // A disabled button ignores the pointer entering: no signal is emitted and it is not inside.
    button->setEnabled(false);
    Enter(*button);
    QCOMPARE(entered.count(), 1);
    QVERIFY(!button->MouseInside());
}

void TestTK9VButton::doubleClickGivesTwoClicks() {
    auto button = MakeButton();
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    const QPointF pos(10, 10);
    auto send = [&](QEvent::Type type) {
        QMouseEvent event(type, pos, button->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(button.get(), &event);
    };
    // The order in which a quick pair of clicks arrives.
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    // For a quick second click, the second press arrives as a double-click event. The button must
    // treat it as a press, so that its release gives the second click.
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    QCOMPARE(clicked.count(), 2);
}

void TestTK9VButton::modalResultEndsDialog() {
    QDialog dialog;
    auto* button = new TK9VButton(&dialog);
    button->SetModalResult(7);
    // Queued with a zero timer so the click happens inside exec()'s event loop. exec() returning 7
    // shows the click ended the dialog with the button's modal result.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    QCOMPARE(dialog.exec(), 7);
}

void TestTK9VButton::keysPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestTK9VButton::keysPressTheFocusedButton() {
    QFETCH(int, key);
    // In a dialog, where the host would otherwise leave Enter to a default
    // button that these buttons never are.
    QDialog dialog;
    auto* button = new TK9VButton(&dialog);
    button->SetModalResult(6);
    QTimer::singleShot(0, button, [button, key] {
        button->setFocus();
        // The key is stored as an int in the data column and cast back to Qt::Key here.
        QTest::keyClick(button, Qt::Key(key));
    });
    QCOMPARE(dialog.exec(), 6);
}

void TestTK9VButton::focusShowsAMark() {
    QWidget window;
    auto* first = new TK9VButton(&window);
    auto* second = new TK9VButton(&window);
    first->setGeometry(0, 0, 75, 25);
    second->setGeometry(0, 30, 75, 25);
    window.setGeometry(300, 300, 100, 60);
    QCursor::setPos(5, 5); // not over either button: both at rest
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());

    // The mark runs along the row 3 pixels inside the outline, in dots of
    // the caption colour, and only on the focused button.
    auto markPixels = [](TK9VButton* Button) {
        const QImage image = Button->grab().toImage();
        int count = 0;
        for (int x = 1; x < image.width() - 1; ++x) // inside the silver outline
            if (image.pixelColor(x, 3) == Silver)
                ++count;
        return count;
    };
    // The focused button shows more than ten dotted mark pixels and the other none; moving focus
    // moves the mark.
    QVERIFY(markPixels(first) > 10);
    QCOMPARE(markPixels(second), 0);
    second->setFocus();
    QTRY_VERIFY(second->hasFocus());
    QCOMPARE(markPixels(first), 0);
    QVERIFY(markPixels(second) > 10);
}

// The "&" of a mnemonic is never drawn; its letter is underlined only while
// the style says so, and Alt with the letter presses the button.
void TestTK9VButton::mnemonicAsTheStyleDrawsIt() {
    QWidget window;
    auto button = MakeButton();
    button->setParent(&window);
    QCursor::setPos(5, 5); // not over the button: its caption at rest
    window.setGeometry(300, 300, 100, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto const drawn = [&button](const QString& Text, bool Underline) {
        // The style lives on the stack only during the grab, so it is removed from the button
        // before it goes out of scope; setStyle(nullptr) returns to the application style.
        TUnderlineStyle style(Underline);
        button->setStyle(&style);
        button->setText(Text);
        auto const image = button->grab().toImage();
        button->setStyle(nullptr);
        return image;
    };
    auto const plain = drawn(QStringLiteral("MWM"), false);
    // The ampersand is never drawn: with underlining off, the mnemonic caption matches the plain
    // one pixel for pixel.
    QCOMPARE(drawn(QStringLiteral("&MWM"), false), plain);
    auto const underlined = drawn(QStringLiteral("&MWM"), true);
    auto const ink = [](const QImage& Image) { // caption pixels of any colour
        int count = 0;
        for (int y = 2; y < Image.height() - 2; ++y)
            for (int x = 2; x < Image.width() - 2; ++x)
                count += Image.pixelColor(x, y) != Black;
        return count;
    };
    // Underlining must add more than three non-black pixels to the caption area.
    QVERIFY2(ink(underlined) > ink(plain) + 3, "no underline");
    // With no mnemonic in the text, the hint changes nothing.
    QCOMPARE(drawn(QStringLiteral("MWM"), true), plain);

    button->setText(QStringLiteral("&MWM"));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    // Alt with the mnemonic letter, sent to the window rather than the button, must click it.
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(clicked.count(), 1);
}

void TestTK9VButton::hotStateDoesNotOutliveThePointer_data() {
    QTest::addColumn<QString>("steps");
    // Each row is a list of steps separated by single spaces, run in order after the pointer has
    // entered.
    QTest::newRow("button hidden and shown again") << "hide show";
    QTest::newRow("window hidden and shown again") << "hideWindow showWindow";
    QTest::newRow("disabled and enabled again") << "disable enable";
    QTest::newRow("pointer leaves while disabled") << "disable leave enable";
}

void TestTK9VButton::hotStateDoesNotOutliveThePointer() {
    QFETCH(QString, steps);
    QWidget window;
    window.setGeometry(300, 300, 100, 50);
    auto button = MakeButton();
    button->setParent(&window);
    button->move(10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(5, 5); // far from the window whenever it shows again
    QSignalSpy exited(button.get(), &TK9VButton::OnMouseExit);

    Enter(*button);
    QVERIFY(button->MouseInside());
    // Words not listed below are ignored.
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("hide"))
            button->hide();
        else if (step == QLatin1String("show"))
            button->show();
        else if (step == QLatin1String("hideWindow"))
            window.hide();
        else if (step == QLatin1String("showWindow"))
            window.show();
        else if (step == QLatin1String("disable"))
            button->setEnabled(false);
        else if (step == QLatin1String("enable"))
            button->setEnabled(true);
        else if (step == QLatin1String("leave"))
            Leave(*button);
    }
    // After any of the sequences the hot state is gone and exactly one exit signal was sent, even
    // when the pointer left while the button was disabled.
    QVERIFY(!button->MouseInside());
    QCOMPARE(exited.count(), 1);
    const QImage image = button->grab().toImage();
    // The button is drawn at rest: the outline colour in the corner and no highlight caption
    // pixels.
    QCOMPARE(image.pixelColor(0, 0), Outline);
    QCOMPARE(CaptionPixels(image, Hot), 0);
}

QTEST_MAIN(TestTK9VButton)
#include "test_TK9VButton.moc"
