#include "widgets/Utilities.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QScrollBar>

void ScrollToTop(QWidget* Control) {
    QAbstractSlider* bar = qobject_cast<QAbstractSlider*>(Control);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(Control))
        bar = area->verticalScrollBar();
    if (bar == nullptr)
        return;
    // Sets the value directly: the view scrolls inside this call, not at the
    // next event-loop turn.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
}
