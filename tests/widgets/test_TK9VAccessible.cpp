/*
 * Queries the program's widgets through QAccessible interfaces, the way an assistive-technology
 * bridge would. It checks the roles, names, descriptions, states, relations, actions and child
 * lists they report. Tests that query plain Qt widgets first place a TK9VButton in the same
 * window, and they rely on it to make the program's own accessibility handling apply. The
 * spokenText rows fix how shown text becomes a spoken name, the same clean-up the menu, dialog and
 * label names show in other tests. NameAfter gives a widget a name taken from a caption, and the
 * combo box and panel tests show how that name is used.
 */
#include "widgets/DlgMsg.h"
#include "widgets/TK9VAccessible.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VTreeView.h"
#include "widgets/TK9VURLLabel.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItem>
#include <functional>

// What a screen reader is told about the program's own widgets: each is
// asked through the same interfaces an assistive-technology bridge uses.
class TestTK9VAccessible : public QObject {
    Q_OBJECT

private slots:
    void flatButtonIsAPushButton();
    void linkLabelIsALink();
    void treeReadsItsItems();
    void messageDialogIsAnAlert();
    void spokenText_data();
    void spokenText();
    void menuItemsAreNamedWithoutPadding();
    void listIsNamedForWhatItChooses();
    void panelsAreSilentAndHiddenControlsAbsent();
    void tabsArePageTabsAndHiddenPagesAbsent();
};

void TestTK9VAccessible::flatButtonIsAPushButton() {
    TK9VButton button;
    button.setText(QStringLiteral("<< Prev"));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("<< Prev"));
    // Focusable, so a screen reader user can reach it with the keyboard.
    QVERIFY(face->state().focusable);
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions != nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicked.count(), 1); // pressed the way Space presses it, briefly
}

void TestTK9VAccessible::linkLabelIsALink() {
    TK9VURLLabel label;
    label.setText(QStringLiteral("www.orvanta.example"));
    label.SetURL(QStringLiteral("news.orvanta.example"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::Link);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("www.orvanta.example"));
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("http://news.orvanta.example"));

    // Pressing it does what a click does: here the form's own handler.
    int handled = 0;
    // The handler receives a QObject pointer, unused here. doAction calls it at once, so the count
    // is checked without waiting.
    label.SetOnClick([&handled](QObject*) { ++handled; });
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions != nullptr);
    // The press action must be listed in actionNames, not only accepted by doAction.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(handled, 1);

    label.SetURLType(utNONE); // opens nothing, so it names no address
    QCOMPARE(face->text(QAccessible::Description), QString());
}

void TestTK9VAccessible::treeReadsItsItems() {
    TK9VTreeView tree;
    tree.setAccessibleName(QStringLiteral("News"));
    auto* top = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Project news")});
    new QTreeWidgetItem(top, QStringList{QStringLiteral("Moonleaf 1.4 released")});
    top->setExpanded(true);
    tree.resize(300, 200);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&tree);
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::Tree);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("News"));
    QStringList names;
    // Items are listed as direct children of the tree interface, and the nested item is included
    // because its parent is expanded. Children with any other role are skipped.
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* item = face->child(i);
        if (item != nullptr && item->role() == QAccessible::TreeItem)
            names << item->text(QAccessible::Name);
    }
    QCOMPARE(names, (QStringList{QStringLiteral("Project news"),
                                 QStringLiteral("Moonleaf 1.4 released")}));
}

void TestTK9VAccessible::messageDialogIsAnAlert() {
    TfrmMsgDlg dialog;
    dialog.setWindowTitle(QStringLiteral(" Warning!"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&dialog);
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::AlertMessage);
    // The title's leading blank is not spoken.
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Warning!"));

    // Its buttons are read by their captions; the ones a message leaves
    // hidden are not in its tree, where their object names would be read.
    dialog.btnR1->setText(QStringLiteral("Yes"));
    QAccessibleInterface* yes = QAccessible::queryAccessibleInterface(dialog.btnR1);
    QCOMPARE(yes->role(), QAccessible::Button);
    QCOMPARE(yes->text(QAccessible::Name), QStringLiteral("Yes"));
    dialog.btnR2->hide();
    dialog.btnR3->hide();
    QStringList buttons;
    // Held in a std::function so the lambda can call itself for each child, visiting the whole
    // subtree depth first.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* Node) {
        if (Node->role() == QAccessible::Button)
            buttons << Node->text(QAccessible::Name);
        for (int i = 0; i < Node->childCount(); ++i)
            walk(Node->child(i));
    };
    walk(face);
    // btnR2 and btnR3 were hidden, so the walk must not reach them.
    QCOMPARE(buttons, QStringList{QStringLiteral("Yes")});
}

void TestTK9VAccessible::spokenText_data() {
    // shown is the text on screen and spoken is the name a screen reader gets. Trailing and
    // leading blanks go, a single & marking a mnemonic is removed, && becomes one &, and a CR LF
    // line break becomes one space.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("a menu's padding") << "View Hijri Date    "
                                      << "View Hijri Date";
    QTest::newRow("mnemonic") << "&Options"
                              << "Options";
    QTest::newRow("an ampersand shown") << "Q&&A"
                                        << "Q&A";
    QTest::newRow("two lines") << "Hijri-date\r\nmay be adjusted"
                               << "Hijri-date may be adjusted";
    QTest::newRow("a caption's leading blank") << " Warning!"
                                               << "Warning!";
}

void TestTK9VAccessible::spokenText() {
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenText(shown), spoken);
}

void TestTK9VAccessible::menuItemsAreNamedWithoutPadding() {
    QMainWindow window;
    TK9VButton button(&window); // the program's widgets install their reading
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* close = file->addAction(QStringLiteral("Close Moonleaf    "));
    file->addSeparator();
    QSignalSpy triggered(close, &QAction::triggered);

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.menuBar());
    // The first child of the menu bar is the File title, named without its mnemonic ampersand. Its
    // child used here is the popup menu itself.
    QAccessibleInterface* title = bar->child(0);
    QCOMPARE(title->text(QAccessible::Name), QStringLiteral("File"));
    QCOMPARE(title->role(), QAccessible::MenuItem);
    QAccessibleInterface* menu = title->child(0);
    QCOMPARE(menu->object(), file);
    // Two children: the action and the separator. The action's name has its trailing padding
    // removed.
    QCOMPARE(menu->childCount(), 2);
    QAccessibleInterface* item = menu->child(0);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Close Moonleaf"));
    // Going down and then back up agrees: the item's parent is the menu, and the menu gives index
    // 0 for it.
    QCOMPARE(item->parent()->object(), file);
    QCOMPARE(menu->indexOfChild(item), 0);
    QCOMPARE(menu->child(1)->role(), QAccessible::Separator);
    // Pressing the item triggers its action at once.
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(triggered.count(), 1);
}

// A screen reader reads a combo box's value from its name (the AT-SPI bridge
// passes on no other), and what it is for from its label or description.
void TestTK9VAccessible::listIsNamedForWhatItChooses() {
    QWidget form;
    TK9VButton button(&form);
    auto* month = new QComboBox(&form);
    month->addItems({QStringLiteral("January"), QStringLiteral("&February")});
    month->setCurrentIndex(1);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(month);
    QCOMPARE(face->role(), QAccessible::ComboBox);
    // Named before any label exists; the ampersand in the given name is not spoken.
    NameAfter(month, QStringLiteral("&Month"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("February"));
    // Value keeps the item's raw text, ampersand included, while Name drops it.
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("&February"));
    month->setCurrentIndex(0); // the name follows the choice
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("January"));
    // No label: the description says what it is for.
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Month"));
    QVERIFY(face->relations(QAccessible::Label).isEmpty());
    // A label: the label relation says it, the description need not; a
    // label that is a whole prompt leaves the name to the description.
    auto* caption = new QLabel(QStringLiteral("&Month"), &form);
    // Setting the buddy is what creates the label relation checked below.
    caption->setBuddy(month);
    auto const labels = face->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), caption);
    QCOMPARE(face->text(QAccessible::Description), QString());
    caption->setText(QStringLiteral("Pick the month to show:"));
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Month"));
    // Empty, it still says what it is for.
    month->clear();
    // With no items, the name falls back to the text given to NameAfter, without its ampersand.
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Month"));
    QCOMPARE(face->childCount(), 1); // the list it opens
    // The popup child reports index 0 for itself, so navigation in both directions agrees.
    QCOMPARE(face->indexOfChild(face->child(0)), 0);
}

void TestTK9VAccessible::panelsAreSilentAndHiddenControlsAbsent() {
    QWidget form;
    TK9VButton button(&form);
    auto* panel = new QFrame(&form);
    auto* shown = new QLabel(QStringLiteral("Due to possibility\r\nof error"), panel);
    auto* hidden = new QLabel(QStringLiteral("hidden note"), panel);
    hidden->hide();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(panel);
    QCOMPARE(face->role(), QAccessible::Client); // a filler, not a frame
    // The hidden label is left out of the child list, so only one child remains.
    QCOMPARE(face->childCount(), 1);
    QCOMPARE(face->child(0)->object(), shown);
    // The CR LF in the label text is read as one space.
    QCOMPARE(face->child(0)->text(QAccessible::Name),
             QStringLiteral("Due to possibility of error"));
    // A hidden control has no place in its parent: indexOfChild gives -1.
    QCOMPARE(face->indexOfChild(QAccessible::queryAccessibleInterface(hidden)), -1);
    NameAfter(panel, QStringLiteral("Colour Scheme"));
    QCOMPARE(face->role(), QAccessible::Pane); // a named group
}

void TestTK9VAccessible::tabsArePageTabsAndHiddenPagesAbsent() {
    QTabWidget tabs;
    TK9VButton button(&tabs);
    auto* calendar = new QWidget;
    auto* language = new QWidget;
    tabs.addTab(calendar, QStringLiteral("&Calendar"));
    tabs.addTab(language, QStringLiteral("Language"));
    tabs.resize(300, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs.tabBar());
    QCOMPARE(bar->role(), QAccessible::PageTabList);
    QCOMPARE(bar->childCount(), 2); // no scroll buttons
    QAccessibleInterface* second = bar->child(1);
    QCOMPARE(second->role(), QAccessible::PageTab);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Calendar"));
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("Language"));
    QCOMPARE(bar->indexOfChild(second), 1);
    // Before any press, the first tab is the selected one.
    QVERIFY(bar->child(0)->state().selected);
    // Pressing the second tab switches the page and moves the selected state with it.
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabs.currentIndex(), 1);
    QVERIFY(second->state().selected);

    // The keyboard in the tab bar: the bar has the focus, the tab widget
    // around it does not say it has too.
    tabs.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tabs));
    tabs.tabBar()->setFocus();
    QVERIFY(bar->state().focused);
    QVERIFY(!QAccessible::queryAccessibleInterface(&tabs)->state().focused);

    // Only the page shown is in the tree.
    QAccessibleInterface* stack = QAccessible::queryAccessibleInterface(language->parentWidget());
    QCOMPARE(stack->childCount(), 1);
    QCOMPARE(stack->child(0)->object(), language);
}

QTEST_MAIN(TestTK9VAccessible)
#include "test_TK9VAccessible.moc"
