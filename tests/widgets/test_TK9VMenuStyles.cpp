/*
 * Tests how the two menu styles paint menu items and which menus they attach to. Single items are
 * painted directly through PaintItem into a small image that is first filled with a marker colour,
 * and then individual pixels are sampled. Each style property gets its own distinct colour, so a
 * painter that reads the wrong property produces a wrong pixel. Later tests build real menu bars
 * and pop-ups on a form, create the style after them, and check three things: which menus report
 * the style as theirs, what a grabbed menu looks like, and that the keyboard still opens the bar's
 * drop-downs.
 */
#include "widgets/TK9VMainMenuStyle.h"
#include "widgets/TK9VPopUpMenuStyle.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTest>

namespace {

// Colours that differ from each other, so a painter that takes the wrong
// property shows the wrong pixel.
const QColor Back(0, 0, 60);
const QColor Font(250, 250, 250);
const QColor BarFont(255, 255, 0);
const QColor Disabled(0, 255, 255);
const QColor Sep(255, 0, 255);
const QColor Bar(0, 80, 0);   // dark enough for BarFont: drawn as it is
const QColor Marker(1, 2, 3); // what lay under the item before painting
const QColor ImageColor(200, 0, 0);

// Size of the image each Paint call renders into. The checks sample points relative to it: for
// example ItemWidth - 10 = 110 for the fill, ItemWidth - 1 = 119 for the right edge, and
// ItemHeight / 2 = 10 for the middle row.
constexpr int ItemWidth = 120;
constexpr int ItemHeight = 20;

// Sets the colours by property name, the same names that defaults() reads back through property(),
// including the spelling "SeperatorColor".
void SetColours(TK9VMenuPainter& Style) {
    Style.setProperty("BackColor", Back);
    Style.setProperty("FontColor", Font);
    Style.setProperty("BarFontColor", BarFont);
    Style.setProperty("DisabledFontColor", Disabled);
    Style.setProperty("SeperatorColor", Sep);
    Style.setProperty("BarColor", Bar);
}

// A fixed pixel size with antialiasing off makes glyph pixels come out in exactly the caption
// colour. CountColor matches colours exactly, so blended edge pixels would not count.
QFont TestFont() {
    QFont font;
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Pre-filling with Marker makes any pixel the painter leaves untouched recognisable, such as the
// left stripe that itemLooks checks.
QImage Paint(const TK9VMenuPainter& Style, const QString& Caption, bool Selected, bool Disabled,
             const QIcon& Image = QIcon()) {
    QImage image(ItemWidth, ItemHeight, QImage::Format_RGB32);
    image.fill(Marker);
    QPainter painter(&image);
    Style.PaintItem(painter, image.rect(), Caption, Image, Selected, Disabled, TestFont());
    return image;
}

// Counts exact colour matches over the whole image. The tests use it to require a caption colour
// to be present on more than 2 pixels, or absent altogether.
int CountColor(const QImage& Image, const QColor& Color) {
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.pixelColor(x, y) == Color)
                ++count;
    return count;
}

// Scans whole columns from left to right, so it returns the leftmost x at which Color appears
// anywhere in a column, or -1 if it never appears. It measures where text or an image begins.
int FirstColumnOf(const QImage& Image, const QColor& Color) {
    for (int x = 0; x < Image.width(); ++x)
        for (int y = 0; y < Image.height(); ++y)
            if (Image.pixelColor(x, y) == Color)
                return x;
    return -1;
}

// A pop-up style built with a null parent and preset with the test colours, so PaintItem can be
// called without any menu.
class TTestStyle : public TK9VPopUpMenuStyle {
public:
    TTestStyle() : TK9VPopUpMenuStyle(nullptr) { SetColours(*this); }
};

} // namespace

class TestTK9VMenuStyles : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void itemLooks_data();
    void itemLooks();
    void captionAmpersandsAndStripe();
    void imageShiftsTheText();
    void mainStyleTakesOnlyDropDowns();
    void popUpStyleTakesPopUps();
    void realMenuPaintsThroughTheStyle();
    void menuHasAFrame();
    void menuBarOpensFromTheKeyboard();
};

// A freshly built main-menu style must report these colours and switches through the property
// system.
void TestTK9VMenuStyles::defaults() {
    TK9VMainMenuStyle style(nullptr);
    QCOMPARE(style.property("BackColor").value<QColor>(), QColor(0, 0, 0));
    QCOMPARE(style.property("FontColor").value<QColor>(), QColor(255, 255, 255));
    QCOMPARE(style.property("BarFontColor").value<QColor>(), QColor(255, 255, 255));
    QCOMPARE(style.property("DisabledFontColor").value<QColor>(), QColor(192, 192, 192));
    QCOMPARE(style.property("SeperatorColor").value<QColor>(), QColor(192, 192, 192));
    QCOMPARE(style.property("BarColor").value<QColor>(), QColor(128, 128, 128));
    QCOMPARE(style.property("ThickSeperator").toBool(), false);
    QCOMPARE(style.property("ShowSelectBar").toBool(), true);
    QCOMPARE(style.property("LeftStripe").toBool(), true);
}

// Each row gives a caption, the state flags and the colours expected at four sampled spots. Read
// together, the rows say: the bar appears only when the item is selected, enabled and
// ShowSelectBar is on. Without the bar, a selected enabled item gets a frame instead. Disabled
// wins over selected. A "-" caption is a separator only when the item is disabled: thin draws one
// line across the middle, thick fills the item and shows no text.
void TestTK9VMenuStyles::itemLooks_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("showSelectBar");
    QTest::addColumn<bool>("thick");
    QTest::addColumn<QColor>("fill");   // away from text and edges
    QTest::addColumn<QColor>("edge");   // the item's right edge
    QTest::addColumn<QColor>("middle"); // halfway down, right of the text
    QTest::addColumn<QColor>("text");   // invalid: no text in any caption colour

    // A default QColor is invalid and equals none of the caption colours, so the thick-separator
    // row requires every caption colour to be absent.
    const QColor none;
    QTest::newRow("normal") << "Show" << false << false << true << false << Back << Back << Back
                            << Font;
    QTest::newRow("selected with bar")
        << "Show" << true << false << true << false << Bar << Bar << Bar << BarFont;
    QTest::newRow("selected without bar: frame")
        << "Show" << true << false << false << false << Back << Sep << Back << Font;
    QTest::newRow("disabled") << "Show" << false << true << true << false << Back << Back << Back
                              << Disabled;
    QTest::newRow("disabled and selected ends disabled")
        << "Show" << true << true << true << false << Back << Back << Back << Disabled;
    QTest::newRow("disabled and selected without bar")
        << "Show" << true << true << false << false << Back << Back << Back << Disabled;
    QTest::newRow("thin separator")
        << "-" << false << true << true << false << Back << Back << Sep << Font;
    QTest::newRow("thick separator")
        << "-" << false << true << true << true << Sep << Sep << Sep << none;
    QTest::newRow("enabled \"-\" is a caption")
        << "-" << false << false << true << false << Back << Back << Back << Font;
}

void TestTK9VMenuStyles::itemLooks() {
    QFETCH(QString, caption);
    QFETCH(bool, selected);
    QFETCH(bool, disabled);
    QFETCH(bool, showSelectBar);
    QFETCH(bool, thick);
    QFETCH(QColor, fill);
    QFETCH(QColor, edge);
    QFETCH(QColor, middle);
    QFETCH(QColor, text);

    TTestStyle style;
    style.SetShowSelectBar(showSelectBar);
    style.SetThickSeperator(thick);
    const QImage image = Paint(style, caption, selected, disabled);

    // The stripe left of the item stays as it was.
    for (int x = 0; x < TK9VMenuPainter::StripeWidth; ++x)
        QCOMPARE(image.pixelColor(x, ItemHeight / 2), Marker);
    QCOMPARE(image.pixelColor(ItemWidth - 10, 3), fill);
    QCOMPARE(image.pixelColor(ItemWidth - 1, 3), edge);
    QCOMPARE(image.pixelColor(ItemWidth - 10, ItemHeight / 2), middle);
    // Across the whole painted width, from the stripe on.
    if (middle == Sep)
        QCOMPARE(image.pixelColor(TK9VMenuPainter::StripeWidth, ItemHeight / 2), Sep);

    // The expected caption colour must show on more than 2 pixels, and any other caption colour
    // must not appear at all.
    for (const QColor& caption : {Font, BarFont, Disabled}) {
        if (caption == text)
            QVERIFY2(CountColor(image, caption) > 2, "caption missing");
        else if (caption != edge)
            QCOMPARE(CountColor(image, caption), 0);
    }
    // The frame case applies only to an enabled selected item without the bar. Its rows 0 and 19
    // and its column at StripeWidth are Sep, while row 1 keeps the back colour.
    if (!showSelectBar && selected && !disabled) {
        // A 1-pixel frame just inside the item, the inside left as it was.
        QCOMPARE(image.pixelColor(TK9VMenuPainter::StripeWidth, 3), Sep);
        QCOMPARE(image.pixelColor(ItemWidth - 10, 0), Sep);
        QCOMPARE(image.pixelColor(ItemWidth - 10, ItemHeight - 1), Sep);
        QCOMPARE(image.pixelColor(ItemWidth - 10, 1), Back);
    }
    // A thin separator is a single row: the rows directly above and below the middle (9 and 11)
    // stay Back.
    if (caption == QLatin1String("-") && disabled && !thick) {
        // One line only, at (top + bottom) / 2.
        QCOMPARE(image.pixelColor(ItemWidth - 10, ItemHeight / 2 - 1), Back);
        QCOMPARE(image.pixelColor(ItemWidth - 10, ItemHeight / 2 + 1), Back);
    }
}

// No ampersand is drawn, whether single or doubled: "a&&b" must look like "ab". The comparison
// with "Clos" keeps these equalities from passing on blank images.
void TestTK9VMenuStyles::captionAmpersandsAndStripe() {
    TTestStyle style;
    QCOMPARE(Paint(style, "&Close", false, false), Paint(style, "Close", false, false));
    QCOMPARE(Paint(style, "a&&b", false, false), Paint(style, "ab", false, false));
    QVERIFY(Paint(style, "&Close", false, false) != Paint(style, "Clos", false, false));

    // Turning LeftStripe off shifts the text left by exactly StripeWidth and paints Back from
    // column 0, while the text still starts at least TextIndent in.
    const int withStripe = FirstColumnOf(Paint(style, "Close", false, false), Font);
    style.SetLeftStripe(false);
    const QImage plain = Paint(style, "Close", false, false);
    const int withoutStripe = FirstColumnOf(plain, Font);
    QCOMPARE(plain.pixelColor(0, ItemHeight / 2), Back);
    QCOMPARE(withStripe - withoutStripe, TK9VMenuPainter::StripeWidth);
    QVERIFY(withoutStripe >= TK9VMenuPainter::TextIndent);
}

// A 16 by 16 icon is expected with its top-left at (StripeWidth + TextIndent, TextTop), drawn over
// the selection bar, and the caption starts no earlier than ImageWidth past the icon's left edge.
void TestTK9VMenuStyles::imageShiftsTheText() {
    TTestStyle style;
    QPixmap pixmap(16, 16);
    pixmap.fill(ImageColor);
    const QImage image = Paint(style, "Close", true, false, QIcon(pixmap));
    const int imageLeft = TK9VMenuPainter::StripeWidth + TK9VMenuPainter::TextIndent;
    QCOMPARE(FirstColumnOf(image, ImageColor), imageLeft);
    QCOMPARE(image.pixelColor(imageLeft, TK9VMenuPainter::TextTop), ImageColor);
    QCOMPARE(image.pixelColor(imageLeft + 15, TK9VMenuPainter::TextTop + 15), ImageColor);
    QCOMPARE(image.pixelColor(imageLeft, 0), Bar); // over the bar, not instead of it
    QVERIFY(FirstColumnOf(image, BarFont) >= imageLeft + TK9VMenuPainter::ImageWidth);
}

// The main style, created last with the form as parent, takes the drop-downs that exist at that
// moment, submenus included. The bar itself, a free pop-up, and a drop-down added afterwards keep
// another style.
void TestTK9VMenuStyles::mainStyleTakesOnlyDropDowns() {
    QWidget form;
    auto* bar = new QMenuBar(&form);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Close"));
    QMenu* sub = file->addMenu(QStringLiteral("Recent"));
    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    auto* popUp = new QMenu(&form);
    auto* style = new TK9VMainMenuStyle(&form);
    QMenu* later = bar->addMenu(QStringLiteral("&Help"));

    QVERIFY(bar->style() != style); // the menu-bar entries keep the standard look
    QCOMPARE(file->style(), style);
    QCOMPARE(sub->style(), style);
    QCOMPARE(tools->style(), style);
    QVERIFY(popUp->style() != style);
    QVERIFY(later->style() != style); // created after the style
    QCOMPARE(style->parent(), &form);
}

// The pop-up style is the reverse: it takes the form's own pop-ups and their submenus, but not
// drop-downs. A menu without a parent only gets the style through AttachMenu.
void TestTK9VMenuStyles::popUpStyleTakesPopUps() {
    QWidget form;
    auto* bar = new QMenuBar(&form);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    auto* tray = new QMenu(&form);
    QMenu* traySub = tray->addMenu(QStringLiteral("More"));
    auto* style = new TK9VPopUpMenuStyle(&form);

    QCOMPARE(tray->style(), style);
    QCOMPARE(traySub->style(), style);
    QVERIFY(file->style() != style);
    QVERIFY(bar->style() != style);

    QMenu orphan; // a tray menu without a parent is handed over
    style->AttachMenu(&orphan);
    QCOMPARE(orphan.style(), style);

    // A form without pop-ups just gets nothing.
    QWidget empty;
    // Building the style on a form that has no pop-ups must still succeed.
    TK9VPopUpMenuStyle nothing(&empty);
}

void TestTK9VMenuStyles::realMenuPaintsThroughTheStyle() {
    QWidget form;
    auto* tray = new QMenu(&form);
    tray->setFont(TestFont());
    QAction* show = tray->addAction(QStringLiteral("&Show Veruz Ididadoz"));
    tray->addSeparator();
    QAction* exit = tray->addAction(QStringLiteral("E&xit"));
    QAction* off = tray->addAction(QStringLiteral("Off"));
    off->setEnabled(false);
    // The style is created after the menu, so it has to pick up an existing menu. The colours are
    // set afterwards and must still reach the paint.
    auto* style = new TK9VPopUpMenuStyle(&form);
    SetColours(*style);

    tray->adjustSize();
    tray->setActiveAction(show);
    const QImage image = tray->grab().toImage();

    // Samples 3 pixels in from the item's right and 2 down from its top, inside the item but clear
    // of the caption.
    auto rightPixel = [&](QAction* action) {
        const QRect r = tray->actionGeometry(action);
        return image.pixelColor(r.right() - 3, r.top() + 2);
    };
    QCOMPARE(rightPixel(show), Bar);
    QCOMPARE(rightPixel(exit), Back);
    QCOMPARE(rightPixel(off), Back);

    // The separator came to the painter as a disabled "-": a line halfway.
    QRect separator;
    for (QAction* action : tray->actions()) {
        if (action->isSeparator())
            separator = tray->actionGeometry(action);
    }
    QVERIFY(separator.isValid());
    // The middle row of the separator's geometry. For example, top 30 and height 10 give y = 35.
    const int y = separator.top() + separator.height() / 2;
    QCOMPARE(image.pixelColor(separator.right() - 3, y), Sep);
    QCOMPARE(image.pixelColor(separator.left() + TK9VMenuPainter::StripeWidth, y), Sep);

    // Counts the Font pixels inside the Exit item only, to show its caption is drawn in the font
    // colour.
    int textPixels = 0;
    const QRect exitRect = tray->actionGeometry(exit);
    for (int yy = exitRect.top(); yy <= exitRect.bottom(); ++yy)
        for (int x = exitRect.left(); x <= exitRect.right(); ++x)
            textPixels += image.pixelColor(x, yy) == Font;
    QVERIFY(textPixels > 5);
}

void TestTK9VMenuStyles::menuHasAFrame() {
    const QColor frame(255, 128, 0);
    QWidget form;
    auto* tray = new QMenu(&form);
    tray->setFont(TestFont());
    QAction* first = tray->addAction(QStringLiteral("Show"));
    tray->addAction(QStringLiteral("Exit"));
    auto* style = new TK9VPopUpMenuStyle(&form);
    SetColours(*style);
    style->setProperty("FrameColor", frame);
    // A style built with no parent must default its frame to grey.
    QCOMPARE(TK9VPopUpMenuStyle(nullptr).FrameColor(), QColor(128, 128, 128));

    tray->adjustSize();
    tray->setActiveAction(first);
    const QImage image = tray->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // All four edges, corners included, and nothing of it further in.
    for (const QPoint& edge :
         {QPoint(0, 0), QPoint(w / 2, 0), QPoint(w - 1, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2),
          QPoint(0, h - 1), QPoint(w / 2, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(image.pixelColor(edge), frame);
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            QVERIFY2(image.pixelColor(x, y) != frame, "frame colour inside the menu");
    // The selection bar keeps the back colour between itself and the frame.
    const QRect bar = tray->actionGeometry(first);
    // Leaves room for at least one row between the frame and the bar, so that bar.top() - 1 is
    // inside the frame.
    QVERIFY(bar.top() >= 2);
    QCOMPARE(image.pixelColor(bar.right() - 3, bar.top() - 1), Back);
    QCOMPARE(image.pixelColor(w - 2, bar.center().y()), Back);
}

void TestTK9VMenuStyles::menuBarOpensFromTheKeyboard() {
    QWidget form;
    auto* bar = new QMenuBar(&form);
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Close Moonleaf    "));
    QMenu* tools = bar->addMenu(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("View Hijri Date    "));
    auto* edit = new QLineEdit(&form);
    edit->move(0, 40);
    new TK9VMainMenuStyle(&form);
    form.resize(300, 100);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    // Alt alone: the bar takes the keyboard with its first entry marked;
    // Right moves along it and Down opens the marked entry.
    QTest::keyClick(edit, Qt::Key_Alt, Qt::AltModifier);
    QTRY_COMPARE(bar->activeAction(), file->menuAction());
    QTest::keyClick(bar, Qt::Key_Right);
    QTRY_COMPARE(bar->activeAction(), tools->menuAction());
    QTest::keyClick(bar, Qt::Key_Down);
    QTRY_VERIFY(tools->isVisible());
    tools->close();
    QTRY_VERIFY(!tools->isVisible());
    // Escape takes the keyboard away from the bar, so the F10 part starts from the edit again.
    QTest::keyClick(bar, Qt::Key_Escape);

    // F10 opens the first drop-down; Right goes on to the next one.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F10);
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_Right);
    QTRY_VERIFY(tools->isVisible());
    // Moving on to Tools must close File.
    QVERIFY(!file->isVisible());
    tools->close();
}

QTEST_MAIN(TestTK9VMenuStyles)
#include "test_TK9VMenuStyles.moc"
