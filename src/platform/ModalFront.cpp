#include "platform/ModalFront.h"

#include "platform/FrontWindow.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

void KeepModalDialogsInFront() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* Focused) {
        auto* modal = QGuiApplication::modalWindow();
        if (!Focused || !modal || !modal->isVisible() || !BlockedByModal(Focused, modal))
            return;
        // After the focus change has been handled: asked from inside it, the
        // request would be answered before the compositor has finished
        // raising the clicked window. Asking does nothing when the dialog
        // ends meanwhile (the timer goes with it).
        QTimer::singleShot(0, modal, [modal] {
            if (!modal->isVisible() || QGuiApplication::focusWindow() == modal)
                return;
            BringToFront(modal);
        });
    });
}
