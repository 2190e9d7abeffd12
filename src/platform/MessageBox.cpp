#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void Show(const QString& Text, QMessageBox::Icon Icon) {
    // Owned by the window the user works in, so that it can never hide
    // behind it; with none (the second-copy notice comes before any window)
    // it stands alone and on top, or it may open unseen behind other programs.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(Icon, QString::fromLatin1(ApplicationTitle), Text, QMessageBox::Ok, owner);
    if (!owner)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace

void ShowMessage(const QString& Text) {
    Show(Text, QMessageBox::NoIcon);
}

void ShowInformation(const QString& Text) {
    Show(Text, QMessageBox::Information);
}
