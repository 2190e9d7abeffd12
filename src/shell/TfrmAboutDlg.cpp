#include "shell/TfrmAboutDlg.h"

#include "platform/DesignFonts.h"
#include "widgets/DlgMsg.h"
#include "widgets/FormKit.h"
#include "widgets/ScaledPicture.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VURLLabel.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace {

const QString BasmalaText =
    QStringLiteral("\"In the Name of Allah, Most Gracious, Most Merciful\"");
// Yunus 10:5, rendered in English for this program.
const QString VerseText =
    QStringLiteral("He it is who gave the sun its radiance and the moon its light, and set out "
                   "the stations of the moon, so that you might know the count of the years and "
                   "the reckoning of time. Allah created this only in truth; He makes the signs "
                   "plain for people who understand.");
const QString VerseReference = QStringLiteral("Al-Qur'an, 010.005 (Yunus [Jonah])");
const QString CreditLines[] = {
    QStringLiteral("Moonleaf Islamic Calendar"),                   // Label1, bold
    QStringLiteral("Version 1.4 for the Linux desktop"),           // Label6, bold
    QStringLiteral("Written by the Moonleaf developers"),          // Label2
    QStringLiteral("Copyright (C) Orvanta. All rights reserved."), // Label4
};
const QString OKText = QStringLiteral("OK");

constexpr QRect BannerRect{12, 8, 353, 81};
constexpr QPoint BasmalaPosition{20, 96};
constexpr QRect RuleRect{8, 112, 361, 3};
constexpr QRect VerseRect{10, 124, 359, 69};
constexpr QRect ReferenceRect{10, 196, 359, 17};
constexpr int CreditRight = 372; // the credit lines end where OK does
constexpr int CreditTops[] = {224, 240, 256, 272};
constexpr int CreditHeight = 16;
constexpr QRect LinkRect{211, 291, 163, 16};
constexpr QRect OKRect{297, 316, 75, 25};

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Silver = 0xFFC0C0C0;

QLabel* TextLabel(QWidget* Parent, const QString& Name, const QString& Text, const QFont& Font) {
    auto* label = new QLabel(Text, Parent);
    label->setObjectName(Name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Font);
    SetTextColor(label, QColor(White));
    return label;
}

} // namespace

TfrmAboutDlg::TfrmAboutDlg(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    // Titled on showing (FormShow); the labels set their own colours.
    SetUpDarkDialog(this, QStringLiteral("frmAboutDlg"), QSize(ClientWidth, ClientHeight),
                    PixelFont(VerdanaFamily, EightPointPixels));
    CreateControls();
}

void TfrmAboutDlg::CreateControls() {
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(BannerRect);
    // The finer drawing only where the screen is dense enough to show it.
    Image2->setPixmap(LoadScaledPixmap(BannerResource, devicePixelRatioF()));

    Label3 = TextLabel(this, QStringLiteral("Label3"), BasmalaText,
                       PixelFont(VerdanaFamily, EightPointPixels, true));
    Label3->move(BasmalaPosition);
    Label3->adjustSize();

    Shape1 = ShapeBox(this, QStringLiteral("Shape1"), QColor(White), QColor(Black));
    Shape1->setGeometry(RuleRect);

    lblQuote = TextLabel(this, QStringLiteral("lblQuote"), VerseText,
                         PixelFont(VerdanaFamily, EightPointPixels, false, true));
    lblQuote->setWordWrap(true);
    lblQuote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQuote->setGeometry(VerseRect);

    Label5 = TextLabel(this, QStringLiteral("Label5"), VerseReference,
                       PixelFont(VerdanaFamily, EightPointPixels, false, true));
    Label5->setGeometry(ReferenceRect);
    // The italic capital that opens the line leans out left of where the
    // line starts; on a scaled screen its foot would fall outside the label
    // and be cut. One pixel of room keeps it.
    Label5->setContentsMargins(1, 0, 0, 0);

    QLabel** const credits[] = {&Label1, &Label6, &Label2, &Label4};
    const char* const creditNames[] = {"Label1", "Label6", "Label2", "Label4"};
    for (int i = 0; i < 4; ++i) {
        auto const bold = i < 2;
        auto* label = TextLabel(this, QString::fromLatin1(creditNames[i]), CreditLines[i],
                                PixelFont(VerdanaFamily, EightPointPixels, bold));
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto const width = label->sizeHint().width();
        label->setGeometry(CreditRight - width, CreditTops[i], width, CreditHeight);
        *credits[i] = label;
    }

    lblURLOrvanta = new TK9VURLLabel(this);
    lblURLOrvanta->setObjectName(QStringLiteral("lblURLOrvanta"));
    lblURLOrvanta->setFont(PixelFont(VerdanaFamily, TenPointPixels, true));
    SetTextColor(lblURLOrvanta, QColor(Silver));
    auto highlight = PixelFont(VerdanaFamily, TenPointPixels, true);
    highlight.setUnderline(true);
    lblURLOrvanta->SetHighlightFont(highlight);
    lblURLOrvanta->SetHighlightFontColor(QColor(White));
    lblURLOrvanta->setToolTip(lblURLOrvanta->URLPrefix() + lblURLOrvanta->URL());
    lblURLOrvanta->setGeometry(LinkRect);

    btnOK = DialogButton(this, QStringLiteral("btnOK"), OKText, OKRect);
    btnOK->SetModalResult(mrOk);
}

void TfrmAboutDlg::showEvent(QShowEvent* Event) {
    FormShow();
    QDialog::showEvent(Event);
}

void TfrmAboutDlg::FormShow() {
    setWindowTitle(Caption);
    CenterWindow(this, parentWidget());
}
