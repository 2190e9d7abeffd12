#include "shell/TfrmWaitDlg.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace {

constexpr QRect BevelRect{4, 4, 201, 45};
constexpr QPoint LabelPosition{20, 20};
constexpr int FontPixels = 11; // "Verdana" 8 pt at 96 dpi

} // namespace

TfrmWaitDlg::TfrmWaitDlg(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmWaitDlg"));
    setWindowTitle(Caption);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setFixedSize(ClientWidth, ClientHeight);
    CreateControls();
}

void TfrmWaitDlg::CreateControls() {
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(BevelRect);

    Label6 = new QLabel(WaitText, this);
    Label6->setObjectName(QStringLiteral("Label6"));
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(FontPixels);
    font.setBold(true);
    Label6->setFont(font);
    Label6->move(LabelPosition);
    Label6->adjustSize();
}

void TfrmWaitDlg::setVisible(bool Visible) {
    if (Visible && !isVisible())
        if (auto const* display = screen())
            move(display->availableGeometry().center() - rect().center());
    QWidget::setVisible(Visible);
}
