/*
 * Hands the owner's pop-up menus to AttachMenu at construction. Menus reachable from a menu bar,
 * submenus included, are gathered first and skipped; the owner itself, when it is a menu, is
 * checked before its descendants.
 */
#include "widgets/TK9VPopUpMenuStyle.h"

#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {
void CollectBelow(QMenu* Menu, QSet<QMenu*>& Seen) {
    // Seen also ends the walk on a menu reached twice or through a loop.
    if (Menu == nullptr || Seen.contains(Menu))
        return;
    Seen.insert(Menu);
    for (QAction* action : Menu->actions())
        CollectBelow(action->menu<QMenu*>(), Seen);
}
} // namespace

TK9VPopUpMenuStyle::TK9VPopUpMenuStyle(QObject* Owner) : TK9VMenuPainter(Owner) {
    if (Owner == nullptr)
        return;
    // A menu bar's drop-downs belong to the main menu style.
    QSet<QMenu*> ofMenuBars;
    for (QMenuBar* bar : Owner->findChildren<QMenuBar*>()) {
        for (QAction* entry : bar->actions())
            CollectBelow(entry->menu<QMenu*>(), ofMenuBars);
    }
    QList<QMenu*> menus = Owner->findChildren<QMenu*>();
    if (auto* menu = qobject_cast<QMenu*>(Owner))
        menus.prepend(menu);
    for (QMenu* menu : menus) {
        if (!ofMenuBars.contains(menu))
            AttachMenu(menu);
    }
}
