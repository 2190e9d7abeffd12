#pragma once

#include "widgets/TK9VMenuPainter.h"

class QMenuBar;

// Paints the drop-down items of the menu bars that its owner holds when the
// style is created. The menu-bar entries themselves keep the standard look.
// Create it after the menus; later menus are not styled.
//
// It also opens those menu bars from the keyboard, as users of the dark
// window expect from any menu bar: Alt alone puts the bar in keyboard mode
// (the arrow keys move along it, Down or Enter opens an entry), F10 opens
// the first entry's drop-down, and the arrow keys then move through the
// items and along the bar.
class TK9VMainMenuStyle : public TK9VMenuPainter {
    Q_OBJECT

public:
    explicit TK9VMainMenuStyle(QObject* Owner);

private:
    void AttachKeyboard(QMenuBar* Bar);
};
