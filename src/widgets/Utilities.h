#pragma once

class QWidget;

// Scrolls a scrollable widget (a scroll area, an item view or a scroll bar)
// to its top; done when the call returns.
void ScrollToTop(QWidget* Control);
