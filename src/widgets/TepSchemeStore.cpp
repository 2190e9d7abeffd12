/*
 * Every setter shares Assign, which signals even when the new picture equals the old.
 */
#include "widgets/TepSchemeStore.h"

#include <QWidget>

TepSchemeStore::TepSchemeStore(QObject* Owner) : QObject(Owner) {}

void TepSchemeStore::Assign(QPixmap& Field, const QPixmap& Value) {
    Field = Value;
    if (auto* owner = qobject_cast<QWidget*>(parent()))
        owner->update();
    emit Changed();
}
