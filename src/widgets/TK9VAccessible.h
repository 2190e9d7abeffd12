#pragma once

#include <QAccessibleWidget>

class TK9VURLLabel;

// What a screen reader hears of the program's own widgets where the host's
// reading would mislead: a link label is a link that can be pressed, not
// static text, and the message dialog is an alert named by its caption.
// The flat buttons and the tree keep the host's reading (push button and
// tree, named by their captions and item texts).
class TK9VURLLabelAccessible : public QAccessibleWidget {
public:
    explicit TK9VURLLabelAccessible(TK9VURLLabel* Label);

    QString text(QAccessible::Text Type) const override;
    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;

private:
    TK9VURLLabel* Label() const;
};

class TK9VMessageDialogAccessible : public QAccessibleWidget {
public:
    explicit TK9VMessageDialogAccessible(QWidget* Dialog);

    QString text(QAccessible::Text Type) const override;
};

// Lets Qt build the interfaces above; does nothing the second time. The
// widgets call it when they are made, so that no start-up step can forget it.
void InstallWidgetAccessibility();
