/*
 * Tests TK9VURLLabel. A click, or Return or Space while it has focus, opens the label's address
 * with the prefix for its type. Addresses are opened through the hook set by SetUrlOpener; init
 * replaces it with a recorder that appends to FOpened and reports success, and cleanup clears it
 * again. Hovering or focusing swaps in the highlight font and colour, and leaving restores the
 * normal ones. With utNONE nothing opens and only the click handler runs.
 */
#include "platform/Desktop.h"
#include "widgets/TK9VURLLabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTest>

// Lets TURLType be stored in test data columns and read back with QVariant::value.
Q_DECLARE_METATYPE(TURLType)

namespace {
// Sends a synthetic enter event at (1, 1), the same point for the local and window positions, so
// no real pointer is needed.
void Enter(QWidget& Widget) {
    const QPointF local(1, 1);
    QEnterEvent event(local, local, Widget.mapToGlobal(local));
    QCoreApplication::sendEvent(&Widget, &event);
}

void Leave(QWidget& Widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&Widget, &event);
}
} // namespace

class TestTK9VURLLabel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { SetUrlOpener({}); }
    void defaults();
    void clickOpens_data();
    void clickOpens();
    void formHandlerRunsForNone();
    void clickNeedsPressAndReleaseInside();
    void fontSwapsUnderThePointer();
    void keyboardReachesAndOpens();

private:
    QStringList FOpened;
};

void TestTK9VURLLabel::init() {
    FOpened.clear();
    SetUrlOpener([this](const QString& address) {
        FOpened << address;
        return true;
    });
}

// SetURL changes only the address: the caption stays the one set at construction.
void TestTK9VURLLabel::defaults() {
    TK9VURLLabel label;
    QCOMPARE(label.property("URL").toString(), QLatin1String(TK9VURLLabel::DefaultURL));
    QCOMPARE(label.text(), label.URL());
    QCOMPARE(label.property("URLType").value<TURLType>(), utHTTP);
    QCOMPARE(label.property("URLPrefix").toString(), QStringLiteral("http://"));
    QVERIFY(label.HighlightFont().underline());
    QCOMPARE(label.HighlightFontColor(), QColor(Qt::blue));

    label.SetURL(QStringLiteral("other.example"));
    QCOMPARE(label.text(), QLatin1String(TK9VURLLabel::DefaultURL)); // caption stays
}

// The prefix expected for each type. In the C++ literal, "\\\\" is two backslashes.
void TestTK9VURLLabel::clickOpens_data() {
    QTest::addColumn<TURLType>("type");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("http") << utHTTP << "http://";
    QTest::newRow("ftp") << utFTP << "ftp://";
    QTest::newRow("file") << utFILE << "file:///";
    QTest::newRow("unc") << utUNC << "\\\\";
}

void TestTK9VURLLabel::clickOpens() {
    QFETCH(TURLType, type);
    QFETCH(QString, prefix);
    TK9VURLLabel label;
    label.resize(150, 20);
    label.SetURLType(type);
    label.SetURL(QStringLiteral("host.example/path"));
    QCOMPARE(label.URLPrefix(), prefix);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    // The opener receives the prefix followed by the address, exactly once.
    QCOMPARE(FOpened, QStringList{prefix + "host.example/path"});
}

// With utNONE the prefix is empty, and a click runs the handler with the label as sender. The
// URLClick call inside the handler opens nothing; once the type is utHTTP, the same call opens the
// address.
void TestTK9VURLLabel::formHandlerRunsForNone() {
    TK9VURLLabel label;
    label.resize(150, 20);
    label.SetURLType(utNONE);
    QCOMPARE(label.URLPrefix(), QString());
    int handled = 0;
    label.SetOnClick([&](QObject* sender) {
        QCOMPARE(sender, &label);
        ++handled;
        label.URLClick(sender); // as the forms do
    });
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(handled, 1);
    QVERIFY(FOpened.isEmpty());

    // The same handler on a web link opens it.
    label.SetURLType(utHTTP);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(handled, 2);
    QCOMPARE(FOpened.size(), 1);
}

// A press dragged off before release, and a right click, must each open nothing.
void TestTK9VURLLabel::clickNeedsPressAndReleaseInside() {
    TK9VURLLabel label;
    label.resize(150, 20);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(500, 5)); // dragged off
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(FOpened.isEmpty());
}

void TestTK9VURLLabel::fontSwapsUnderThePointer() {
    TK9VURLLabel label;
    QFont normal(QStringLiteral("Verdana"));
    normal.setPixelSize(11);
    normal.setBold(true);
    label.setFont(normal);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(192, 192, 192));
    label.setPalette(palette);

    QFont highlight = normal;
    highlight.setUnderline(true);
    label.SetHighlightFont(highlight);
    label.SetHighlightFontColor(Qt::white);

    Enter(label);
    QCOMPARE(label.font(), highlight);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::white));

    // A new highlight font meanwhile must not leak into the normal font.
    QFont other = highlight;
    other.setItalic(true);
    label.SetHighlightFont(other);
    Leave(label);
    QCOMPARE(label.font(), normal);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(192, 192, 192));

    Enter(label);
    QCOMPARE(label.font(), other);
    Leave(label);
    QCOMPARE(label.font(), normal);

    // Other families for the label (a change of language): the highlight
    // takes them too, so the address keeps its typeface under the pointer.
    auto redrawn = normal;
    redrawn.setFamilies({QStringLiteral("Amiri"), QStringLiteral("Verdana")});
    label.setFont(redrawn);
    Enter(label);
    QCOMPARE(label.font().families(), redrawn.families());
    QVERIFY(label.font().underline());
    Leave(label);
    QCOMPARE(label.font(), redrawn);
}

// A command for the keyboard too: Tab reaches it (a click does not take the
// keyboard), it shows the highlight while it has the focus, and Return or
// Space opens it.
void TestTK9VURLLabel::keyboardReachesAndOpens() {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* label = new TK9VURLLabel(&window);
    label->move(0, 30);
    label->SetHighlightFontColor(Qt::white);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    // The click opens the address but does not move the focus, so FOpened is cleared before the
    // keyboard checks.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), before);
    FOpened.clear();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), label);
    QVERIFY(label->font().underline());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    QTest::keyClick(label, Qt::Key_Return);
    QTest::keyClick(label, Qt::Key_Space);
    // Only Return and Space open the address, so A adds nothing and the count stays at 2.
    QTest::keyClick(label, Qt::Key_A); // nothing
    QCOMPARE(FOpened.size(), 2);
    QTest::keyClick(label, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), before);
    QVERIFY(!label->font().underline());
}

QTEST_MAIN(TestTK9VURLLabel)
#include "test_TK9VURLLabel.moc"
