#include "platform/ModalFront.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace {

// Whether Ancestor is Window or one of the windows it is transient for.
bool Within(const QWindow* Window, const QWindow* Ancestor) {
    for (auto const* w = Window; w; w = w->transientParent()) {
        if (w == Ancestor)
            return true;
    }
    return false;
}

// A window the modal one blocks: a parent of the dialog, or with an
// application-modal dialog any other ordinary window. The dialog's own
// popups (a list's drop-down) and the windows above it are not blocked.
bool Blocked(const QWindow* Focused, const QWindow* Modal) {
    if (Focused == Modal || Within(Focused, Modal))
        return false;
    auto const type = Focused->type();
    if (type == Qt::Popup || type == Qt::ToolTip)
        return false;
    return Modal->modality() == Qt::ApplicationModal || Within(Modal, Focused);
}

} // namespace

void KeepModalDialogsInFront() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* Focused) {
        auto* modal = QGuiApplication::modalWindow();
        if (!Focused || !modal || !modal->isVisible() || !Blocked(Focused, modal))
            return;
        // After the focus change has been handled: asked from inside it, the
        // request would be answered before the compositor has finished
        // raising the clicked window. Asking does nothing when the dialog
        // ends meanwhile (the timer goes with it).
        QTimer::singleShot(0, modal, [modal] {
            if (!modal->isVisible() || QGuiApplication::focusWindow() == modal)
                return;
            modal->raise();
            modal->requestActivate();
        });
    });
}
