#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QListWidget;
class QTabBar;
class TK9VURLLabel;

// What a screen reader hears of the program's own widgets where the host's
// reading would mislead: a link label is a link that can be pressed, not
// static text, and the message dialog is an alert named by its caption.
// The flat buttons and the tree keep the host's reading (push button and
// tree, named by their captions and item texts).
class TK9VURLLabelAccessible : public QAccessibleWidget {
public:
    explicit TK9VURLLabelAccessible(TK9VURLLabel* Label);

    QString text(QAccessible::Text Type) const override;
    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;

private:
    TK9VURLLabel* Label() const;
};

// A window or a panel that holds controls. Its hidden children are left out:
// the forms keep buttons and notes they do not need hidden, and a screen
// reader's user must not meet what nobody else can see or reach. A panel
// without a name is a filler, which a screen reader passes through silently.
class TK9VContainerAccessible : public QAccessibleWidget {
public:
    TK9VContainerAccessible(QWidget* Widget, QAccessible::Role Role);

    QString text(QAccessible::Text Type) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;

private:
    QList<QWidget*> ShownChildren() const;
};

class TK9VMessageDialogAccessible : public TK9VContainerAccessible {
public:
    explicit TK9VMessageDialogAccessible(QWidget* Dialog);

    QString text(QAccessible::Text Type) const override;
};

// A label read as one line: the line breaks of a text laid out for the eye
// and its mnemonic markers are not part of what it says.
class TK9VLabelAccessible : public QAccessibleWidget {
public:
    explicit TK9VLabelAccessible(QWidget* Label);

    QString text(QAccessible::Text Type) const override;
    QAccessible::Role role() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation Match) const override;
};

// A list of choices read as the toolkit reads one on Linux, by its current
// choice (the only place a screen reader finds the value over AT-SPI), its
// label telling what it is for. The name given to it (a list without a
// label, or one whose label is a whole prompt) is its description, where no
// label says it already: the toolkit's own reading never says it at all.
class TK9VComboBoxAccessible : public QAccessibleWidget {
public:
    explicit TK9VComboBoxAccessible(QComboBox* Box);

    QString text(QAccessible::Text Type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;

private:
    QComboBox* Box() const;
};

// A menu item named by its text without the blanks that pad it in the menu
// (a menu's width is designed with them) and without its mnemonic marker.
class TK9VMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TK9VMenuItemAccessible(QAction* Action, QWidget* Owner);

    void* interface_cast(QAccessible::InterfaceType Type) override;
    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int Index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QString text(QAccessible::Text Type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;
    QStringList keyBindingsForAction(const QString& ActionName) const override;

private:
    QPointer<QAction> FAction;
    QPointer<QWidget> FOwner;
};

// The identities of a control's parts that are no objects of their own (its
// tabs, its items), one per index: made when first asked for and kept, as a
// screen reader holds on to them; given back with the control.
class TK9VPartIds {
public:
    TK9VPartIds() = default;
    TK9VPartIds(const TK9VPartIds&) = delete;
    TK9VPartIds& operator=(const TK9VPartIds&) = delete;
    ~TK9VPartIds();

    // The part at Index of Count, made by Make the first time.
    QAccessibleInterface* At(int Index, int Count,
                             const std::function<QAccessibleInterface*()>& Make);

private:
    std::vector<QAccessible::Id> FIds;
};

// The tabs of a tab widget, one page tab each. The toolkit's own reading
// also lists the bar's scroll buttons, hidden while every tab fits.
class TK9VTabBarAccessible : public QAccessibleWidget {
public:
    explicit TK9VTabBarAccessible(QTabBar* Bar);

    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int X, int Y) const override;

private:
    QTabBar* Bar() const;

    mutable TK9VPartIds FTabs;
};

// A part of a control that is no object of its own (a tab, a table cell):
// no children, and its text is the control's to change.
class TK9VLeafAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
};

class TK9VTabAccessible : public TK9VLeafAccessible, public QAccessibleActionInterface {
public:
    TK9VTabAccessible(QTabBar* Bar, int Index);

    int Index() const { return FIndex; }

    void* interface_cast(QAccessible::InterfaceType Type) override;
    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text Type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> FBar;
    int FIndex;
};

// A list of check items (the general options in Preferences). The toolkit's
// own reading of such a list (Qt 6.4) gives an unticked item no "checkable"
// state and sends nothing when Space or a click ticks one, so a screen
// reader's user hears neither that the item can be ticked nor what Space
// did. Each item is read as a check box (the AT-SPI bridge passes on no
// "checkable" state of a list item either, and a screen reader tells the
// tick of a check box only), says whether it is ticked, and tells when that
// changes.
class TK9VCheckListAccessible : public QAccessibleWidget {
public:
    explicit TK9VCheckListAccessible(QListWidget* List);

    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int X, int Y) const override;

private:
    QListWidget* List() const;
    // Tells the screen reader that the item in Row was ticked or unticked;
    // any other change of the item (its text, in a new language) says nothing.
    void ItemChanged(int Row);

    mutable TK9VPartIds FItems;
    // Each row's tick as last told, to tell a tick from other changes.
    std::vector<bool> FTicked;
};

class TK9VCheckItemAccessible : public TK9VLeafAccessible, public QAccessibleActionInterface {
public:
    TK9VCheckItemAccessible(QListWidget* List, int Row);

    int Row() const { return FRow; }

    void* interface_cast(QAccessible::InterfaceType Type) override;
    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text Type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QListWidget> FList;
    int FRow;
};

// A text as a screen reader should say it: mnemonic markers removed ("&&"
// stays one "&"), line breaks read as a blank, blanks at either end dropped.
QString SpokenText(const QString& Text);
// Names a control after a text a user reads, such as its label's.
void NameAfter(QWidget* Control, const QString& Text);

// Lets Qt build the interfaces above; does nothing the second time. The
// widgets call it when they are made, so that no start-up step can forget it.
void InstallWidgetAccessibility();
