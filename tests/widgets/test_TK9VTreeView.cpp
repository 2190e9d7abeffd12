/*
 * Tests hot tracking on TK9VTreeView. Mouse moves sent to the viewport make the item under the
 * pointer the hot item, which is redrawn with an underline in the hot-track colour, and a Leave
 * event clears it. The global OSKind is switched to older families: osWin95 and osWinNT4 must keep
 * the default drawing, and under osWin95 SetHotTrackColor must drop the icons and leave a white
 * tree. cleanup resets OSKind to osUnknown so one test's family cannot carry into the next, and
 * init builds a fresh tree for every test.
 */
#include "platform/OsFamily.h"
#include "widgets/TK9VTreeView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace {

const QColor Hot(160, 0, 0); // dark enough for the tree: drawn as it is
const QColor IconColor(0, 200, 0);

// Clips the area to the image first, so an item rectangle that reaches past the grabbed viewport
// is counted only where it overlaps the image.
int CountColor(const QImage& Image, const QRect& Area, const QColor& Color) {
    int count = 0;
    const QRect r = Area.intersected(Image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Image.pixelColor(x, y) == Color)
                ++count;
    return count;
}

// The longest horizontal run of Color inside Area: the underline is longer
// than any glyph stroke.
int LongestRun(const QImage& Image, const QRect& Area, const QColor& Color) {
    int longest = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        int run = 0;
        for (int x = Area.left(); x <= Area.right(); ++x) {
            run = Image.pixelColor(x, y) == Color ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

QIcon SolidIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(IconColor);
    return QIcon(pixmap);
}

} // namespace

class TestTK9VTreeView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { OSKind = osUnknown; }
    void hotItemUnderlinedInHotTrackColor();
    void oldFamiliesKeepTheDefaultDrawing();
    void oldFamiliesGetAPlainWhiteTree();

private:
    void MovePointer(const QPoint& Pos);
    QImage Grab() { return FTree->viewport()->grab().toImage(); }

    std::unique_ptr<TK9VTreeView> FTree;
    QList<QTreeWidgetItem*> FItems;
};

// Bold, unantialiased 13-pixel text gives exact colours, and the underline still stands out when
// the hot text drops bold. Each item carries a solid icon so the icon's presence can be counted.
void TestTK9VTreeView::init() {
    FTree = std::make_unique<TK9VTreeView>();
    QFont font = FTree->font();
    font.setPixelSize(13);
    font.setBold(true); // the hot text drops bold; the underline stays
    font.setStyleStrategy(QFont::NoAntialias);
    FTree->setFont(font);
    FTree->resize(240, 160);
    FItems.clear();
    for (const char* text : {"First news item", "Second news item", "Third news item"}) {
        auto* item = new QTreeWidgetItem(FTree.get(), QStringList{QString::fromLatin1(text)});
        item->setIcon(0, SolidIcon());
        item->setData(0, Qt::UserRole, 7); // callers keep a tag here
        FItems << item;
    }
    FTree->SetHotTrackColor(Hot);
    FTree->show();
    QVERIFY(QTest::qWaitForWindowExposed(FTree.get()));
}

// Sends the move straight to the viewport without touching the real cursor. The global position is
// mapped from the viewport so both coordinates agree.
void TestTK9VTreeView::MovePointer(const QPoint& Pos) {
    QMouseEvent move(QEvent::MouseMove, Pos, FTree->viewport()->mapToGlobal(Pos), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(FTree->viewport(), &move);
}

void TestTK9VTreeView::hotItemUnderlinedInHotTrackColor() {
    // Before any move, no item is hot, so the hot colour is nowhere.
    QCOMPARE(CountColor(Grab(), FTree->viewport()->rect(), Hot), 0);

    const QRect second = FTree->visualItemRect(FItems[1]);
    MovePointer(second.center());
    QCOMPARE(FTree->HotItem(), FItems[1]);
    QImage image = Grab();
    QVERIFY(LongestRun(image, second, Hot) > 40);        // underline under the text
    QVERIFY(CountColor(image, second, IconColor) > 100); // the icon stays
    QCOMPARE(CountColor(image, FTree->visualItemRect(FItems[0]), Hot), 0);
    QCOMPARE(CountColor(image, FTree->visualItemRect(FItems[2]), Hot), 0);

    // The pointer moves on: the old item is plain again.
    const QRect third = FTree->visualItemRect(FItems[2]);
    MovePointer(third.center());
    image = Grab();
    QCOMPARE(CountColor(image, second, Hot), 0);
    QVERIFY(LongestRun(image, third, Hot) > 40);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(FTree->viewport(), &leave);
    QCOMPARE(FTree->HotItem(), nullptr);
    QCOMPARE(CountColor(Grab(), FTree->viewport()->rect(), Hot), 0);
}

void TestTK9VTreeView::oldFamiliesKeepTheDefaultDrawing() {
    for (TOSKind family : {osWin95, osWinNT4}) {
        OSKind = family;
        const QRect second = FTree->visualItemRect(FItems[1]);
        MovePointer(second.center());
        QCOMPARE(FTree->HotItem(), FItems[1]);
        QCOMPARE(CountColor(Grab(), second, Hot), 0);
        // Moving below the items before the next family ensures the next move onto the second item
        // is a fresh change of hot item.
        MovePointer(QPoint(1, FTree->viewport()->height() - 2)); // below the items
    }
}

void TestTK9VTreeView::oldFamiliesGetAPlainWhiteTree() {
    QPalette palette = FTree->palette();
    palette.setColor(QPalette::Base, Qt::black);
    FTree->setPalette(palette);
    // Under osWin98 the icons are expected to stay.
    OSKind = osWin98;
    FTree->SetHotTrackColor(Hot);
    QVERIFY(!FTree->IconsRemoved());
    QVERIFY(CountColor(Grab(), FTree->viewport()->rect(), IconColor) > 0);

    OSKind = osWin95;
    FTree->SetHotTrackColor(Hot);
    QCOMPARE(FTree->property("HotTrackColor").value<QColor>(), Hot);
    QVERIFY(FTree->IconsRemoved());
    QCoreApplication::processEvents(); // the relayout without icons
    const QImage image = Grab();
    QCOMPARE(CountColor(image, FTree->viewport()->rect(), IconColor), 0);
    QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), QColor(Qt::white));
}

QTEST_MAIN(TestTK9VTreeView)
#include "test_TK9VTreeView.moc"
