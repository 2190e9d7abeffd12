#include "widgets/DlgMsg.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VTreeView.h"
#include "widgets/TK9VURLLabel.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItem>

// What a screen reader is told about the program's own widgets: each is
// asked through the same interfaces an assistive-technology bridge uses.
class TestTK9VAccessible : public QObject {
    Q_OBJECT

private slots:
    void flatButtonIsAPushButton();
    void linkLabelIsALink();
    void treeReadsItsItems();
    void messageDialogIsAnAlert();
};

void TestTK9VAccessible::flatButtonIsAPushButton() {
    TK9VButton button;
    button.setText(QStringLiteral("<< Prev"));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("<< Prev"));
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
    label.SetOnClick([&handled](QObject*) { ++handled; });
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions != nullptr);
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
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Warning!"));

    // Its buttons are read by their captions.
    dialog.btnR1->setText(QStringLiteral("Yes"));
    QAccessibleInterface* yes = QAccessible::queryAccessibleInterface(dialog.btnR1);
    QCOMPARE(yes->role(), QAccessible::Button);
    QCOMPARE(yes->text(QAccessible::Name), QStringLiteral("Yes"));
}

QTEST_MAIN(TestTK9VAccessible)
#include "test_TK9VAccessible.moc"
