/*
 * Supplies Qt accessibility interfaces for the program's widgets. WidgetFactory, installed once by
 * InstallWidgetAccessibility, is asked by class name and returns either its own interface or
 * nullptr, which leaves the object to Qt's reading. Containers report only their shown children.
 * Labels, menu items, tabs and list items are named through SpokenText, which drops mnemonic
 * markers and line breaks. Tabs and check items are not objects, so their interfaces are
 * registered once per index through TK9VPartIds and then reused. The check list keeps each row's
 * last tick in FTicked, so that itemChanged raises a state-change event only when a tick really
 * changes.
 */
#include "widgets/TK9VAccessible.h"

#include "widgets/TK9VURLLabel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocument>
#include <QWindow>

namespace {
// The menu or menu bar an item stands in: where it is drawn and what it
// belongs to for a screen reader.
QWidget* MenuOwner(QAction* Action) {
    // Takes the first menu or menu bar the action is attached to. An action placed only on other
    // widgets gets nullptr.
    for (QObject* owner : Action->associatedObjects()) {
        if (qobject_cast<QMenu*>(owner) || qobject_cast<QMenuBar*>(owner))
            return static_cast<QWidget*>(owner);
    }
    // With no owner the factory makes no interface for the action, since an item's rect, state and
    // parent all need its owner.
    return nullptr;
}

// Qt calls the installed factories with each class name up the object's meta-object chain, most
// derived first, so a subclass not matched here is asked for again under its base class's name.
// Returning nullptr lets the next name or factory try.
QAccessibleInterface* WidgetFactory(const QString& ClassName, QObject* Object) {
    // A QAction is no widget, so it has to be handled before the isWidgetType test below.
    if (ClassName == QLatin1String("QAction")) {
        auto* action = qobject_cast<QAction*>(Object);
        QWidget* owner = action ? MenuOwner(action) : nullptr;
        return owner ? new TK9VMenuItemAccessible(action, owner) : nullptr;
    }
    // Every case after this casts Object to QWidget, so non-widget objects must stop here.
    if (!Object->isWidgetType())
        return nullptr;
    // static_cast is sound because isWidgetType has just been checked.
    auto* widget = static_cast<QWidget*>(Object);
    // The qobject_cast guards against another class with the same name; if it fails, the checks
    // below go on.
    if (ClassName == QLatin1String("TK9VURLLabel")) {
        if (auto* label = qobject_cast<TK9VURLLabel*>(Object))
            return new TK9VURLLabelAccessible(label);
    }
    // Known by name: the message dialog is built from the flat buttons,
    // which install this factory before it can be asked for.
    if (ClassName == QLatin1String("TfrmMsgDlg"))
        return new TK9VMessageDialogAccessible(widget);
    if (ClassName == QLatin1String("QLabel"))
        return new TK9VLabelAccessible(widget);
    // The name match implies a QComboBox or a subclass, which makes the static_cast hold; the same
    // holds for the list and the tab bar below.
    if (ClassName == QLatin1String("QComboBox"))
        return new TK9VComboBoxAccessible(static_cast<QComboBox*>(widget));
    if (ClassName == QLatin1String("QListWidget"))
        return new TK9VCheckListAccessible(static_cast<QListWidget*>(widget));
    if (ClassName == QLatin1String("QDialog"))
        return new TK9VContainerAccessible(widget, QAccessible::Dialog);
    // The pages of a tab widget behind the one shown are hidden.
    if (ClassName == QLatin1String("QStackedWidget"))
        return new TK9VContainerAccessible(widget, QAccessible::Client);
    if (ClassName == QLatin1String("QStatusBar"))
        return new TK9VContainerAccessible(widget, QAccessible::StatusBar);
    if (ClassName == QLatin1String("QTabBar"))
        return new TK9VTabBarAccessible(static_cast<QTabBar*>(widget));
    // Plain frames and widgets are the forms' panels and strips, or a window
    // of its own (the news window): the toolkit reads a panel as a frame,
    // which a screen reader announces like a window, and a window as a filler.
    if (ClassName == QLatin1String("QFrame") || ClassName == QLatin1String("QWidget")) {
        // A QFrame or QWidget with no parent window of its own is read as a Client, which role()
        // turns into a Pane once it has a name.
        if (widget->isWindow())
            return new TK9VContainerAccessible(widget, QAccessible::Window);
        return new TK9VContainerAccessible(widget, QAccessible::Client);
    }
    return nullptr;
}
} // namespace

// Traced: "Save && &Quit\n now " keeps "Save ", turns "&&" into "&", drops the lone "&" before
// "Q", turns the "\n" into a blank and trims, giving "Save & Quit  now". A lone "&" at the very
// end is dropped.
QString SpokenText(const QString& Text) {
    QString spoken;
    spoken.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // Only an ampersand is looked at here. Every other character, line breaks included, is
        // copied and handled by the replacements below.
        if (Text[i] == u'&') {
            // "&&" shows one ampersand; a lone "&" marks the next letter.
            if (i + 1 < Text.size() && Text[i + 1] == u'&')
                spoken += Text[++i];
            // Skips the lone marker. After "&&", the ++i has already consumed the second
            // ampersand.
            continue;
        }
        spoken += Text[i];
    }
    // A line laid out for the eye reads on across its breaks.
    spoken.replace(QLatin1String("\r\n"), QLatin1String(" "));
    spoken.replace(QLatin1Char('\r'), QLatin1Char(' '));
    spoken.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // trimmed also removes the padding blanks around menu texts and captions.
    return spoken.trimmed();
}

void NameAfter(QWidget* Control, const QString& Text) {
    // Stores the cleaned text, which the interfaces here return ahead of the text shown on screen.
    Control->setAccessibleName(SpokenText(Text));
}

void InstallWidgetAccessibility() {
    // A function-local static is initialised exactly once, and C++ makes that thread-safe, so
    // later calls skip installFactory.
    static const bool installed = [] {
        QAccessible::installFactory(WidgetFactory);
        return true;
    }();
    // Only keeps the compiler from warning about the unused flag.
    Q_UNUSED(installed);
}

TK9VURLLabelAccessible::TK9VURLLabelAccessible(TK9VURLLabel* Label)
    : QAccessibleWidget(Label, QAccessible::Link) {}

TK9VURLLabel* TK9VURLLabelAccessible::Label() const {
    return static_cast<TK9VURLLabel*>(widget());
}

// Name gives the accessible name when one is set, otherwise the label's text unchanged.
QString TK9VURLLabelAccessible::text(QAccessible::Text Type) const {
    switch (Type) {
    case QAccessible::Name:
        if (!Label()->accessibleName().isEmpty())
            return Label()->accessibleName();
        return Label()->text();
    case QAccessible::Description:
    // Description and Value both report the address. utNONE means the label has no address, so
    // both are empty.
    case QAccessible::Value:
        // The address a press opens, as the browser will get it.
        if (Label()->URLType() == utNONE)
            return {};
        return Label()->URLPrefix() + Label()->URL();
    default:
        return QAccessibleWidget::text(Type);
    }
}

QStringList TK9VURLLabelAccessible::actionNames() const {
    // Press comes first, so it is the label's default action; the base class's actions follow.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TK9VURLLabelAccessible::doAction(const QString& ActionName) {
    if (ActionName == pressAction()) {
        // Press goes through the label's own Click, the same path a mouse press takes; any other
        // action name falls to the base class.
        Label()->Click();
        return;
    }
    QAccessibleWidget::doAction(ActionName);
}

TK9VMessageDialogAccessible::TK9VMessageDialogAccessible(QWidget* Dialog)
    : TK9VContainerAccessible(Dialog, QAccessible::AlertMessage) {}

QString TK9VMessageDialogAccessible::text(QAccessible::Text Type) const {
    // The captions start with blanks (" Warning!") that would only be read
    // as a pause.
    if (Type == QAccessible::Name && widget()->accessibleName().isEmpty())
        return widget()->windowTitle().trimmed();
    return TK9VContainerAccessible::text(Type);
}

TK9VContainerAccessible::TK9VContainerAccessible(QWidget* Widget, QAccessible::Role Role)
    : QAccessibleWidget(Widget, Role) {}

QString TK9VContainerAccessible::text(QAccessible::Text Type) const {
    // Only the name is adjusted; every other text is the base reading unchanged.
    if (Type != QAccessible::Name)
        return QAccessibleWidget::text(Type);
    // A status bar says the message it shows.
    auto const* bar = qobject_cast<const QStatusBar*>(widget());
    // An explicit accessible name wins over the status bar's current message. An empty message
    // gives an empty name.
    if (bar && widget()->accessibleName().isEmpty())
        return SpokenText(bar->currentMessage());
    // Whatever Qt's widget reading names the container, cleaned of markers and line breaks.
    return SpokenText(QAccessibleWidget::text(Type));
}

// Recomputed on every call, so childCount, child and indexOfChild agree only while no child is
// shown or hidden between calls. The order follows children(), that is, creation order.
QList<QWidget*> TK9VContainerAccessible::ShownChildren() const {
    QList<QWidget*> shown;
    for (QObject* child : widget()->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Hidden by the form, not merely not yet shown with its window.
        if (!control || control->isWindow() || control->isHidden() ||
            qobject_cast<QFocusFrame*>(control) || qobject_cast<QMenu*>(control) ||
            // A handle for the mouse alone, with nothing to read.
            qobject_cast<QSizeGrip*>(control) ||
            control->objectName() == QLatin1String("qt_rubberband"))
            continue;
        // Child windows (dialogs parented here) are skipped above, because they are read as
        // windows of their own.
        shown.append(control);
    }
    return shown;
}

QAccessible::Role TK9VContainerAccessible::role() const {
    // A panel given a name groups what it holds (the scheme buttons).
    auto const role = QAccessibleWidget::role();
    // Only a Client becomes a Pane; Dialog, Window, StatusBar and AlertMessage are kept whether
    // named or not.
    if (role == QAccessible::Client && !widget()->accessibleName().isEmpty())
        return QAccessible::Pane;
    return role;
}

QAccessible::State TK9VContainerAccessible::state() const {
    auto state = QAccessibleWidget::state();
    // A tab widget hands its focus to its tab bar: the bar is what a
    // screen reader should land on, and the only one of the two that says
    // it has the focus (a screen reader takes the first focused object it
    // finds, here the unnamed container).
    if (widget()->focusProxy()) {
        state.focusable = false;
        state.focused = false;
    }
    return state;
}

int TK9VContainerAccessible::childCount() const {
    return int(ShownChildren().size());
}

QAccessibleInterface* TK9VContainerAccessible::child(int Index) const {
    auto const shown = ShownChildren();
    // An out-of-range index gives nullptr instead of reading past the list.
    if (Index < 0 || Index >= shown.size())
        return nullptr;
    // The child's interface may come from this factory again or from Qt's own.
    return QAccessible::queryAccessibleInterface(shown.at(Index));
}

int TK9VContainerAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    if (!Child)
        return -1;
    // A non-widget child, or one hidden since, is not in the list, so the result is -1.
    return int(ShownChildren().indexOf(qobject_cast<QWidget*>(Child->object())));
}

TK9VLabelAccessible::TK9VLabelAccessible(QWidget* Label)
    : QAccessibleWidget(Label, QAccessible::StaticText) {}

QAccessible::Role TK9VLabelAccessible::role() const {
    auto const* label = static_cast<const QLabel*>(widget());
    // A label showing a pixmap is read as a graphic; a text label stays static text.
    return label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TK9VLabelAccessible::relations(QAccessible::Relation Match) const {
    // Keeps the base relations and adds the buddy, only when the caller asked for the Labelled
    // relation.
    auto found = QAccessibleWidget::relations(Match);
    // A label with a buddy labels it: a screen reader reads the two together.
    auto const* label = static_cast<const QLabel*>(widget());
    if (label->buddy() && (Match & QAccessible::Labelled))
        found.append(
            {QAccessible::queryAccessibleInterface(label->buddy()), QAccessible::Labelled});
    return found;
}

QString TK9VLabelAccessible::text(QAccessible::Text Type) const {
    if (Type != QAccessible::Name)
        return QAccessibleWidget::text(Type);
    auto const* label = static_cast<const QLabel*>(widget());
    // A set accessible name wins, but still goes through SpokenText.
    if (!label->accessibleName().isEmpty())
        return SpokenText(label->accessibleName());
    QString shown = label->text();
    // AutoText counts as rich only when Qt::mightBeRichText guesses so. The HTML is then turned
    // into plain text through a QTextDocument.
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    } else if (!label->buddy()) {
        // Without a buddy the label shows its ampersands as they are.
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    }
    return SpokenText(shown);
}

TK9VComboBoxAccessible::TK9VComboBoxAccessible(QComboBox* Box)
    : QAccessibleWidget(Box, QAccessible::ComboBox) {
    // Registers activated(int) as a controlling signal, so objects connected to it are related to
    // the combo box as controlled by it.
    addControllingSignal(QLatin1String("activated(int)"));
}

QComboBox* TK9VComboBoxAccessible::Box() const {
    return static_cast<QComboBox*>(widget());
}

QString TK9VComboBoxAccessible::text(QAccessible::Text Type) const {
    // An editable box reads what is typed in its line edit, which need not match any item.
    auto const choice = Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
    switch (Type) {
    case QAccessible::Name: {
        // The current choice, as the toolkit reads a combo box on Linux: the
        // AT-SPI bridge passes on no value of a combo box, and tells a new
        // choice as a change of its name, which is where a screen reader
        // reads the value. What the list is for comes from its label (the
        // label relation), or from its description where it has no label.
        auto const spoken = SpokenText(choice);
        // Falls back to Qt's own name only when there is no choice to say.
        return spoken.isEmpty() ? SpokenText(QAccessibleWidget::text(Type)) : spoken;
    }
    case QAccessible::Description: {
        // The name given to the list where no label says it already (a
        // label may be a whole prompt, and the list has a short name too).
        auto const described = QAccessibleWidget::text(Type);
        auto const named = SpokenText(widget()->accessibleName());
        // A description of its own wins. Without an accessible name there is nothing to add, and
        // the result is the empty description.
        if (!described.isEmpty() || named.isEmpty())
            return described;
        // When a label already reads the same name, the name is left out so it is not spoken
        // twice.
        for (auto const& [label, relation] : relations(QAccessible::Label))
            if (SpokenText(label->text(QAccessible::Name)) == named)
                return described;
        return named;
    }
    case QAccessible::Value:
        // The raw choice, without SpokenText.
        return choice;
    default:
        return QAccessibleWidget::text(Type);
    }
}

int TK9VComboBoxAccessible::childCount() const {
    // The popup list is the box's single child, while it has one.
    return Box()->view() ? 1 : 0;
}

QAccessibleInterface* TK9VComboBoxAccessible::child(int Index) const {
    if (Index == 0 && Box()->view())
        return QAccessible::queryAccessibleInterface(Box()->view());
    return nullptr;
}

int TK9VComboBoxAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    return Child && Box()->view() && Child->object() == Box()->view() ? 0 : -1;
}

QStringList TK9VComboBoxAccessible::actionNames() const {
    return QStringList{showMenuAction(), pressAction()};
}

void TK9VComboBoxAccessible::doAction(const QString& ActionName) {
    if (ActionName == showMenuAction() || ActionName == pressAction()) {
        // Both actions toggle the popup: a visible list is closed, a hidden one opened.
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(ActionName);
}

TK9VMenuItemAccessible::TK9VMenuItemAccessible(QAction* Action, QWidget* Owner)
    : FAction(Action), FOwner(Owner) {}

void* TK9VMenuItemAccessible::interface_cast(QAccessible::InterfaceType Type) {
    // Only the action interface is offered; every other interface type gives nullptr.
    if (Type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool TK9VMenuItemAccessible::isValid() const {
    return FAction && FOwner;
}

QObject* TK9VMenuItemAccessible::object() const {
    return FAction;
}

QWindow* TK9VMenuItemAccessible::window() const {
    // The window is the owner's top-level window, which for a popup menu is the menu itself.
    return FOwner ? FOwner->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TK9VMenuItemAccessible::childAt(int X, int Y) const {
    // The submenu is the only child. A point inside the item but outside its submenu gives
    // nullptr.
    QAccessibleInterface* menu = childCount() ? child(0) : nullptr;
    return menu && menu->rect().contains(X, Y) ? menu : nullptr;
}

QAccessibleInterface* TK9VMenuItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(FOwner);
}

QAccessibleInterface* TK9VMenuItemAccessible::child(int Index) const {
    if (Index == 0 && FAction->menu())
        return QAccessible::queryAccessibleInterface(FAction->menu());
    return nullptr;
}

int TK9VMenuItemAccessible::childCount() const {
    return FAction->menu() ? 1 : 0;
}

int TK9VMenuItemAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    return Child && FAction->menu() && Child->object() == FAction->menu() ? 0 : -1;
}

QString TK9VMenuItemAccessible::text(QAccessible::Text Type) const {
    switch (Type) {
    case QAccessible::Name:
        // A separator has no name. Otherwise the text is cleaned of its padding and its mnemonic
        // marker.
        return FAction->isSeparator() ? QString() : SpokenText(FAction->text());
    case QAccessible::Accelerator:
        // The shortcut as the platform spells it; empty when the action has none.
        return FAction->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

QRect TK9VMenuItemAccessible::rect() const {
    // actionGeometry is in the owner's own coordinates; moving it by the owner's global origin
    // gives screen coordinates.
    if (auto* bar = qobject_cast<QMenuBar*>(FOwner))
        return bar->actionGeometry(FAction).translated(bar->mapToGlobal(QPoint(0, 0)));
    // MenuOwner only ever gives a QMenu or a QMenuBar, so a non-bar owner is a menu.
    auto* menu = static_cast<QMenu*>(FOwner.data());
    return menu->actionGeometry(FAction).translated(menu->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role TK9VMenuItemAccessible::role() const {
    return FAction->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State TK9VMenuItemAccessible::state() const {
    // Starts with every flag false. A separator gets only the invisible and disabled flags.
    QAccessible::State state;
    if (!FOwner->isVisible() || !FAction->isVisible())
        state.invisible = true;
    if (!FAction->isEnabled())
        state.disabled = true;
    if (FAction->isSeparator())
        return state;
    state.focusable = true;
    QAction* active = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(FOwner))
        active = bar->activeAction();
    else
        active = static_cast<QMenu*>(FOwner.data())->activeAction();
    if (active == FAction) {
        // In a menu bar, the active item counts as focused only while the bar's window is active;
        // in a popup menu it always does.
        state.focused = FOwner->isActiveWindow() || qobject_cast<QMenu*>(FOwner);
        state.hotTracked = true;
    }
    if (FAction->menu())
        state.hasPopup = true;
    if (FAction->isCheckable()) {
        state.checkable = true;
        state.checked = FAction->isChecked();
    }
    return state;
}

QStringList TK9VMenuItemAccessible::actionNames() const {
    if (FAction->isSeparator() || !FAction->isEnabled())
        return {};
    // An item with a submenu offers showMenu only, any other item press only; disabled items and
    // separators offer nothing.
    return FAction->menu() ? QStringList{showMenuAction()} : QStringList{pressAction()};
}

void TK9VMenuItemAccessible::doAction(const QString& ActionName) {
    if (!FAction->isEnabled())
        return;
    if (ActionName == pressAction()) {
        FAction->trigger();
    } else if (ActionName == showMenuAction()) {
        // showMenu only makes the item the owner's active one, the same highlight that state()
        // reads back as hotTracked.
        if (auto* bar = qobject_cast<QMenuBar*>(FOwner))
            bar->setActiveAction(FAction);
        else
            static_cast<QMenu*>(FOwner.data())->setActiveAction(FAction);
    }
}

QStringList TK9VMenuItemAccessible::keyBindingsForAction(const QString& ActionName) const {
    // Only press has a key binding: the action's shortcut, when it has one.
    if (ActionName == pressAction() && !FAction->shortcut().isEmpty())
        return {FAction->shortcut().toString(QKeySequence::NativeText)};
    return {};
}

TK9VPartIds::~TK9VPartIds() {
    // Id 0 marks a slot whose interface was never made, so there is nothing to delete there.
    for (QAccessible::Id id : FIds) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface* TK9VPartIds::At(int Index, int Count,
                                      const std::function<QAccessibleInterface*()>& Make) {
    // An out-of-range index returns nullptr without calling Make.
    if (Index < 0 || Index >= Count)
        return nullptr;
    // The vector grows to Count with new slots at 0 and never shrinks. An interface stays tied to
    // its index, and it reads whatever part is at that index now.
    if (FIds.size() < static_cast<size_t>(Count))
        FIds.resize(Count, 0);
    QAccessible::Id& id = FIds[Index];
    // Traced: Count 3, Index 2 on first use sizes FIds to 3 and registers Make's result in slot 2.
    // A second call finds the id and returns the same interface.
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(Make());
    return QAccessible::accessibleInterface(id);
}

TK9VTabBarAccessible::TK9VTabBarAccessible(QTabBar* Bar)
    : QAccessibleWidget(Bar, QAccessible::PageTabList) {}

QTabBar* TK9VTabBarAccessible::Bar() const {
    return static_cast<QTabBar*>(widget());
}

int TK9VTabBarAccessible::childCount() const {
    return Bar()->count();
}

QAccessibleInterface* TK9VTabBarAccessible::child(int Index) const {
    // Make runs only inside At, so capturing Index by reference is sound.
    return FTabs.At(Index, childCount(), [&] { return new TK9VTabAccessible(Bar(), Index); });
}

int TK9VTabBarAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    auto const* tab = dynamic_cast<const TK9VTabAccessible*>(Child);
    // parent() gives Qt's interface for the tab's bar, so the parent()==this test rejects tabs of
    // other bars.
    return tab && tab->parent() == this && tab->Index() < childCount() ? tab->Index() : -1;
}

QAccessibleInterface* TK9VTabBarAccessible::focusChild() const {
    // Only while the bar has focus. A current index of -1 (no tabs) gives nullptr through At's
    // range check.
    return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
}

QAccessibleInterface* TK9VTabBarAccessible::childAt(int X, int Y) const {
    // tabAt takes bar coordinates, so the screen point is mapped first; it gives -1 off the tabs.
    auto const at = Bar()->tabAt(Bar()->mapFromGlobal(QPoint(X, Y)));
    return at >= 0 ? child(at) : nullptr;
}

TK9VTabAccessible::TK9VTabAccessible(QTabBar* Bar, int Index) : FBar(Bar), FIndex(Index) {}

void* TK9VTabAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool TK9VTabAccessible::isValid() const {
    // A negative FIndex cannot occur, since At rejects negative indexes before Make.
    return FBar && FIndex < FBar->count();
}

QWindow* TK9VTabAccessible::window() const {
    return FBar->window()->windowHandle();
}

QAccessibleInterface* TK9VTabAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(FBar);
}

QString TK9VTabAccessible::text(QAccessible::Text Type) const {
    switch (Type) {
    case QAccessible::Name:
        return SpokenText(FBar->tabText(FIndex));
    case QAccessible::Description:
        return FBar->tabToolTip(FIndex);
    default:
        return {};
    }
}

QRect TK9VTabAccessible::rect() const {
    // tabRect is in bar coordinates, turned into screen ones like the menu item's rect.
    return FBar->tabRect(FIndex).translated(FBar->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State TK9VTabAccessible::state() const {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = FBar->currentIndex() == FIndex;
    state.focused = state.selected && FBar->hasFocus();
    state.disabled = !FBar->isTabEnabled(FIndex);
    state.invisible = !FBar->isVisible() || !FBar->isTabVisible(FIndex);
    // Offscreen marks a tab scrolled out of the bar's area while it is still on the bar.
    state.offscreen = !FBar->rect().intersects(FBar->tabRect(FIndex));
    return state;
}

QStringList TK9VTabAccessible::actionNames() const {
    return {pressAction()};
}

void TK9VTabAccessible::doAction(const QString& ActionName) {
    // Press selects the tab; on a disabled tab it does nothing.
    if (ActionName == pressAction() && FBar->isTabEnabled(FIndex))
        FBar->setCurrentIndex(FIndex);
}

TK9VCheckListAccessible::TK9VCheckListAccessible(QListWidget* List)
    : QAccessibleWidget(List, QAccessible::List) {
    // Seeds the last-told ticks from the rows already there, so their first itemChanged after this
    // is no news.
    for (int row = 0; row < List->count(); ++row)
        FTicked.push_back(List->item(row)->checkState() == Qt::Checked);
    // The interface lives as long as the list (the toolkit drops it when the
    // list goes), so the list is the connection's context.
    QObject::connect(List, &QListWidget::itemChanged, List,
                     [this, List](QListWidgetItem* Item) { ItemChanged(List->row(Item)); });
}

QListWidget* TK9VCheckListAccessible::List() const {
    return static_cast<QListWidget*>(widget());
}

void TK9VCheckListAccessible::ItemChanged(int Row) {
    // row() gives -1 for an item not in this list.
    if (Row < 0)
        return;
    // The data is invalid while the item has never been given a check state.
    auto const state = List()->item(Row)->data(Qt::CheckStateRole);
    if (!state.isValid())
        return; // an item being made: its tick comes next
    auto const ticked = state.toInt() == Qt::Checked;
    // Traced: FTicked of size 2 and a change in row 4 resize it to 5, every new slot holding the
    // new tick, so the test below returns and nothing is said.
    if (FTicked.size() <= static_cast<size_t>(Row))
        FTicked.resize(Row + 1, ticked); // a row first seen: its tick is no news
    if (FTicked[Row] == ticked)
        return;
    FTicked[Row] = ticked;
    // The dialog fills the list before it shows: nobody hears that.
    if (!List()->isVisible() || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* item = child(Row)) {
        // A state with only checked set tells which flag changed; the reader fetches the new value
        // from the item's state().
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(item, changed);
        QAccessible::updateAccessibility(&event);
    }
}

int TK9VCheckListAccessible::childCount() const {
    return List()->count();
}

QAccessibleInterface* TK9VCheckListAccessible::child(int Index) const {
    return FItems.At(Index, childCount(),
                     [&] { return new TK9VCheckItemAccessible(List(), Index); });
}

int TK9VCheckListAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    auto const* item = dynamic_cast<const TK9VCheckItemAccessible*>(Child);
    return item && item->parent() == this && item->Row() < childCount() ? item->Row() : -1;
}

QAccessibleInterface* TK9VCheckListAccessible::focusChild() const {
    // Only while the list has focus. A current row of -1 gives nullptr through At.
    return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
}

QAccessibleInterface* TK9VCheckListAccessible::childAt(int X, int Y) const {
    // itemAt takes viewport coordinates, so the screen point is mapped through the viewport, not
    // the list.
    auto* item = List()->itemAt(List()->viewport()->mapFromGlobal(QPoint(X, Y)));
    return item ? child(List()->row(item)) : nullptr;
}

TK9VCheckItemAccessible::TK9VCheckItemAccessible(QListWidget* List, int Row)
    : FList(List), FRow(Row) {}

void* TK9VCheckItemAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool TK9VCheckItemAccessible::isValid() const {
    // A row that has gone from the list makes the interface invalid.
    return FList && FRow < FList->count();
}

QWindow* TK9VCheckItemAccessible::window() const {
    return FList->window()->windowHandle();
}

QAccessibleInterface* TK9VCheckItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(FList);
}

QString TK9VCheckItemAccessible::text(QAccessible::Text Type) const {
    switch (Type) {
    case QAccessible::Name:
        // The name is cleaned by SpokenText; the description is the tooltip as it stands.
        return SpokenText(FList->item(FRow)->text());
    case QAccessible::Description:
        return FList->item(FRow)->toolTip();
    default:
        return {};
    }
}

QRect TK9VCheckItemAccessible::rect() const {
    // visualItemRect is in viewport coordinates, so the viewport's global origin is added.
    return FList->visualItemRect(FList->item(FRow))
        .translated(FList->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State TK9VCheckItemAccessible::state() const {
    auto const* item = FList->item(FRow);
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = item->isSelected();
    state.focused = FList->hasFocus() && FList->currentRow() == FRow;
    state.checkable = (item->flags() & Qt::ItemIsUserCheckable) != 0;
    state.checked = item->checkState() == Qt::Checked;
    // The item reads disabled when the list or the item itself is disabled.
    state.disabled = !FList->isEnabled() || !(item->flags() & Qt::ItemIsEnabled);
    state.invisible = !FList->isVisible();
    // Offscreen marks an item scrolled out of the viewport.
    state.offscreen = !FList->viewport()->rect().intersects(FList->visualItemRect(item));
    return state;
}

QStringList TK9VCheckItemAccessible::actionNames() const {
    // Only a user-checkable item offers toggle.
    if (FList->item(FRow)->flags() & Qt::ItemIsUserCheckable)
        return {toggleAction()};
    return {};
}

void TK9VCheckItemAccessible::doAction(const QString& ActionName) {
    auto* item = FList->item(FRow);
    if (ActionName != toggleAction() || !(item->flags() & Qt::ItemIsUserCheckable) ||
        !FList->isEnabled())
        return;
    // setCheckState makes the list emit itemChanged, so ItemChanged in the list tells the screen
    // reader of the new tick.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
