#pragma once

#include "widgets/TepSchemeStore.h"

#include <QObject>
#include <QPointer>

// Points at the store that panels paint from; does not own it. SchemeChanged
// is the notice every panel of this scheme repaints on: a new store, a change
// inside the store, or the store's end (the reference is then cleared).
class TepScheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        TepSchemeStore* SchemeStore READ SchemeStore WRITE SetSchemeStore NOTIFY SchemeChanged)

public:
    explicit TepScheme(QObject* Owner = nullptr);

    TepSchemeStore* SchemeStore() const { return FSchemeStore; }
    void SetSchemeStore(TepSchemeStore* Value);

signals:
    void SchemeChanged();

private:
    void Notify();

    QPointer<TepSchemeStore> FSchemeStore;
    QMetaObject::Connection StoreChanged;
    QMetaObject::Connection StoreDestroyed;
};
