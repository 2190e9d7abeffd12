#pragma once

#include "widgets/TK9VMenuPainter.h"

// Paints every item of the pop-up menus (menus that no menu bar holds) that
// its owner holds when the style is created, submenus included. Create it
// after the menus; a menu without a parent (a tray menu) is handed over with
// AttachMenu.
class TK9VPopUpMenuStyle : public TK9VMenuPainter {
    Q_OBJECT

public:
    explicit TK9VPopUpMenuStyle(QObject* Owner);
};
