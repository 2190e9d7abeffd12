#include "shell/TfrmWaitDlg.h"

#include "platform/DesignFonts.h"
#include "widgets/FormKit.h"

#include <QFrame>
#include <QLabel>

namespace {

constexpr QRect BevelRect{4, 4, 201, 45};
constexpr QPoint LabelPosition{20, 20};

} // namespace

TfrmWaitDlg::TfrmWaitDlg(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmWaitDlg"));
    setWindowTitle(Caption);
    SetFill(this, Qt::black);
    SetTextColor(this, Qt::white);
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
    Label6->setFont(PixelFont(VerdanaFamily, EightPointPixels, true));
    Label6->move(LabelPosition);
    Label6->adjustSize();
}

void TfrmWaitDlg::setVisible(bool Visible) {
    if (Visible && !isVisible())
        CenterWindow(this, parentWidget());
    QWidget::setVisible(Visible);
}
