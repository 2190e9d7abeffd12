/*
 * Checks that ScrollToTop brings a scrolled tree view back to its first row before any event is
 * processed, and that calling it with a null pointer or a label returns normally.
 */
#include "widgets/Utilities.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

class TestUtilities : public QObject {
    Q_OBJECT

private slots:
    void scrollToTopIsImmediate();
};

void TestUtilities::scrollToTopIsImmediate() {
    QTreeWidget tree;
    tree.resize(200, 120);
    for (int i = 0; i < 200; ++i)
        new QTreeWidgetItem(&tree, QStringList{QString::number(i)});
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // Two hundred rows overflow a 120-pixel-high view, so scrolling to the bottom gives a nonzero
    // scroll value.
    tree.scrollToBottom();
    QCoreApplication::processEvents();
    QVERIFY(tree.verticalScrollBar()->value() > 0);
    QVERIFY(tree.itemAt(5, 5) != tree.topLevelItem(0));

    ScrollToTop(&tree);
    // No event-loop turn in between: the view is at the top already.
    QCOMPARE(tree.verticalScrollBar()->value(), 0);
    QCOMPARE(tree.itemAt(5, 5), tree.topLevelItem(0));

    ScrollToTop(nullptr); // nothing to scroll: nothing happens
    QLabel label;
    ScrollToTop(&label);
}

QTEST_MAIN(TestUtilities)
#include "test_Utilities.moc"
