#include "widgets/TK9VMainMenuStyle.h"

#include <QMenu>
#include <QMenuBar>

TK9VMainMenuStyle::TK9VMainMenuStyle(QObject* Owner) : TK9VMenuPainter(Owner) {
    if (Owner == nullptr)
        return;
    QList<QMenuBar*> bars = Owner->findChildren<QMenuBar*>();
    if (auto* bar = qobject_cast<QMenuBar*>(Owner))
        bars.prepend(bar);
    for (QMenuBar* bar : bars) {
        for (QAction* entry : bar->actions())
            AttachMenu(entry->menu<QMenu*>());
    }
}
