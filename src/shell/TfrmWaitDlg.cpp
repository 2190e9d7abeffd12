/*
 * Builds the borderless black wait box: a sunken frame with one bold label at a fixed design
 * position. RetranslateUi sets the texts and sizes the window and frame to fit the label, both at
 * construction and on each language change. setVisible centres the window as it goes from hidden
 * to shown.
 */
#include "shell/TfrmWaitDlg.h"

#include "platform/DesignFonts.h"
#include "widgets/FormKit.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <algorithm>

namespace {

constexpr QRect BevelRect{4, 4, 201, 45};
constexpr QPoint LabelPosition{20, 20};

} // namespace

TfrmWaitDlg::TfrmWaitDlg(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmWaitDlg"));
    SetFill(this, Qt::black);
    SetTextColor(this, Qt::white);
    setFixedSize(ClientWidth, ClientHeight);
    CreateControls();
    RetranslateUi();
    KeepMirrored(this);
}

void TfrmWaitDlg::RetranslateUi() {
    setWindowTitle(tr("Calculating Date"));
    Label6->setText(tr("Calculating, please wait..."));
    SizeToText(Label6);
    // A text longer than the English one widens the window, its frame with
    // it, rather than running past its edge (Turkish and Urdu did).
    auto const width =
        std::max(ClientWidth, Label6->width() + 2 * static_cast<int>(LabelPosition.x()));
    // The label keeps 20 pixels clear on each side, and the window is never narrower than 207: a
    // 230-pixel label gives 270.
    setFixedSize(width, ClientHeight);
    // The frame grows on its right by the same amount, so at width 270 it is 201 + 63 = 264 wide.
    SetDesignGeometry(Bevel1, BevelRect.adjusted(0, 0, width - ClientWidth, 0));
    MirrorChildren(this);
}

void TfrmWaitDlg::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(Event);
}

void TfrmWaitDlg::CreateControls() {
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(BevelRect);

    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFont(PixelFont(VerdanaFamily, EightPointPixels, true));
    Label6->move(LabelPosition);
}

void TfrmWaitDlg::setVisible(bool Visible) {
    // Only the step from hidden to shown centres the window, so a show() on a box already visible
    // leaves it where it is.
    if (Visible && !isVisible())
        CenterWindow(this, parentWidget());
    QWidget::setVisible(Visible);
}
