#include "shell/TfrmAboutDlg.h"

#include "core/DateTexts.h"
#include "platform/DesignFonts.h"
#include "widgets/DlgMsg.h"
#include "widgets/FormKit.h"
#include "widgets/ScaledPicture.h"
#include "widgets/TK9VAccessible.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VURLLabel.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace {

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

QString AboutTitle() {
    //: Title of the About box; two blanks before the hyphen, as the English has them.
    return LocalDigits(TfrmAboutDlg::tr("Moonleaf Islamic Calendar  - Version 1.4"));
}

} // namespace

TfrmAboutDlg::TfrmAboutDlg(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    // Titled on showing (FormShow); the labels set their own colours.
    SetUpDarkDialog(this, QStringLiteral("frmAboutDlg"), QSize(ClientWidth, ClientHeight),
                    PixelFont(VerdanaFamily, EightPointPixels));
    CreateControls();
    RetranslateUi();
    KeepMirrored(this);
}

void TfrmAboutDlg::CreateControls() {
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(BannerRect);
    // The finer drawing only where the screen is dense enough to show it.
    Image2->setPixmap(LoadScaledPixmap(BannerResource, devicePixelRatioF()));

    Label3 = TextLabel(this, QStringLiteral("Label3"), QString(),
                       PixelFont(VerdanaFamily, EightPointPixels, true));
    Label3->move(BasmalaPosition);

    Shape1 = ShapeBox(this, QStringLiteral("Shape1"), QColor(White), QColor(Black));
    Shape1->setGeometry(RuleRect);

    lblQuote = TextLabel(this, QStringLiteral("lblQuote"), QString(),
                         PixelFont(VerdanaFamily, EightPointPixels, false, true));
    lblQuote->setWordWrap(true);
    lblQuote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQuote->setGeometry(VerseRect);

    Label5 = TextLabel(this, QStringLiteral("Label5"), QString(),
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
        auto* label = TextLabel(this, QString::fromLatin1(creditNames[i]), QString(),
                                PixelFont(VerdanaFamily, EightPointPixels, bold));
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // A right-to-left line ends at the left in a letter whose tail may
        // reach a pixel past its advance (Urdu's title): room for it.
        label->setContentsMargins(1, 0, 0, 0);
        label->move(CreditRight, CreditTops[i]);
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

    btnOK = DialogButton(this, QStringLiteral("btnOK"), QString(), OKRect);
    btnOK->SetModalResult(mrOk);
    // The keyboard starts at OK (FormShow), not at the link before it in the
    // Tab chain: Return closes the box rather than opening a web page.
}

void TfrmAboutDlg::RetranslateUi() {
    Label3->setText(tr("\"In the Name of Allah, Most Gracious, Most Merciful\""));
    SizeToText(Label3);
    //: The Qur'an, Yunus 10:5, on the sun and the moon as the measure of time; a translation
    //: quotes the verse in the language's accepted rendering (Arabic: the verse itself).
    lblQuote->setText(tr("He it is who gave the sun its radiance and the moon its light, and set "
                         "out the stations of the moon, so that you might know the count of the "
                         "years and the reckoning of time. Allah created this only in truth; He "
                         "makes the signs plain for people who understand."));
    // The verse's vowel marks rise above the first line.
    lblQuote->setContentsMargins(0, NeedsScriptRoom(lblQuote->text()) ? ScriptInkRoom : 0, 0, 0);
    //: Where the verse stands: sura 10 (Yunus, the prophet Jonah), verse 5.
    Label5->setText(LocalDigits(tr("Al-Qur'an, 010.005 (Yunus [Jonah])")));
    QLabel* const credits[] = {Label1, Label6, Label2, Label4};
    const QString creditLines[] = {
        tr("Moonleaf Islamic Calendar"),
        tr("Version 1.4 for the Linux desktop"),
        tr("Written by the Moonleaf developers"),
        //: "Orvanta" is the publisher's name, kept as it is.
        tr("Copyright (C) Orvanta. All rights reserved."),
    };
    for (int i = 0; i < 4; ++i) {
        // Each line ends where OK does: a longer translation grows to the left.
        auto* label = credits[i];
        label->setText(LocalDigits(creditLines[i]));
        auto const width = label->sizeHint().width();
        SetDesignGeometry(label, {CreditRight - width, CreditTops[i], width, CreditHeight});
    }
    btnOK->setText(tr("&OK"));
    // The banner pictures the program's name.
    NameAfter(Image2, creditLines[0]);
    setWindowTitle(AboutTitle());
    MirrorChildren(this);
}

void TfrmAboutDlg::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(Event);
}

void TfrmAboutDlg::showEvent(QShowEvent* Event) {
    FormShow();
    QDialog::showEvent(Event);
}

void TfrmAboutDlg::FormShow() {
    setWindowTitle(AboutTitle());
    CenterWindow(this, parentWidget());
    // At every showing: the box is kept, and a keyboard left on the link
    // would open a web page at the next Return.
    btnOK->setFocus();
}
