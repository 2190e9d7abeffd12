#include "platform/MessageBox.h"

#include <QMessageBox>
#include <utility>

namespace {

TMessageBoxHook& Hook() {
    static TMessageBoxHook hook;
    return hook;
}

void Show(const QString& Text, QMessageBox::Icon Icon) {
    if (auto const& hook = Hook()) {
        hook(Text);
        return;
    }
    QMessageBox box(Icon, QString::fromLatin1(ApplicationTitle), Text, QMessageBox::Ok);
    box.exec();
}

} // namespace

void ShowMessage(const QString& Text) {
    Show(Text, QMessageBox::NoIcon);
}

void ShowInformation(const QString& Text) {
    Show(Text, QMessageBox::Information);
}

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook NewHook) {
    return std::exchange(Hook(), std::move(NewHook));
}
