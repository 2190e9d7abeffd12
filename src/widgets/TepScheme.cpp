/*
 * Relays a store's changes to the panels. SetSchemeStore cuts the old store's connections before
 * linking the new one, so a replaced store stops triggering repaints.
 */
#include "widgets/TepScheme.h"

#include <QWidget>

TepScheme::TepScheme(QObject* Owner) : QObject(Owner) {}

void TepScheme::SetSchemeStore(TepSchemeStore* Value) {
    disconnect(StoreChanged);
    disconnect(StoreDestroyed);
    FSchemeStore = Value;
    if (Value) {
        StoreChanged = connect(Value, &TepSchemeStore::Changed, this, &TepScheme::Notify);
        // QPointer has cleared the reference by the time destroyed() arrives.
        StoreDestroyed = connect(Value, &QObject::destroyed, this, &TepScheme::Notify);
    }
    // Runs for a null store too, so panels drop the old store's look.
    Notify();
}

void TepScheme::Notify() {
    if (auto* owner = qobject_cast<QWidget*>(parent()))
        owner->update();
    emit SchemeChanged();
}
