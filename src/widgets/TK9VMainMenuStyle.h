#pragma once

#include "widgets/TK9VMenuPainter.h"

// Paints the drop-down items of the menu bars that its owner holds when the
// style is created. The menu-bar entries themselves keep the standard look.
// Create it after the menus; later menus are not styled.
class TK9VMainMenuStyle : public TK9VMenuPainter {
    Q_OBJECT

public:
    explicit TK9VMainMenuStyle(QObject* Owner);
};
