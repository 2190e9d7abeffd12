#include "widgets/TK9VAccessible.h"

#include "widgets/TK9VURLLabel.h"

namespace {
QAccessibleInterface* WidgetFactory(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("TK9VURLLabel")) {
        if (auto* label = qobject_cast<TK9VURLLabel*>(Object))
            return new TK9VURLLabelAccessible(label);
    }
    // Known by name: the message dialog is built from the flat buttons,
    // which install this factory before it can be asked for.
    if (ClassName == QLatin1String("TfrmMsgDlg") && Object->isWidgetType())
        return new TK9VMessageDialogAccessible(static_cast<QWidget*>(Object));
    return nullptr;
}
} // namespace

void InstallWidgetAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(WidgetFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TK9VURLLabelAccessible::TK9VURLLabelAccessible(TK9VURLLabel* Label)
    : QAccessibleWidget(Label, QAccessible::Link) {}

TK9VURLLabel* TK9VURLLabelAccessible::Label() const {
    return static_cast<TK9VURLLabel*>(widget());
}

QString TK9VURLLabelAccessible::text(QAccessible::Text Type) const {
    switch (Type) {
    case QAccessible::Name:
        if (!Label()->accessibleName().isEmpty())
            return Label()->accessibleName();
        return Label()->text();
    case QAccessible::Description:
    case QAccessible::Value:
        // The address a press opens, as the browser will get it.
        if (Label()->URLType() == utNONE)
            return {};
        return Label()->URLPrefix() + Label()->URL();
    default:
        return QAccessibleWidget::text(Type);
    }
}

QStringList TK9VURLLabelAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TK9VURLLabelAccessible::doAction(const QString& ActionName) {
    if (ActionName == pressAction()) {
        Label()->Click();
        return;
    }
    QAccessibleWidget::doAction(ActionName);
}

TK9VMessageDialogAccessible::TK9VMessageDialogAccessible(QWidget* Dialog)
    : QAccessibleWidget(Dialog, QAccessible::AlertMessage) {}

QString TK9VMessageDialogAccessible::text(QAccessible::Text Type) const {
    // The captions start with blanks (" Warning!") that would only be read
    // as a pause.
    if (Type == QAccessible::Name && widget()->accessibleName().isEmpty())
        return widget()->windowTitle().trimmed();
    return QAccessibleWidget::text(Type);
}
