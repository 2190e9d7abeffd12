#include "shell/TfrmHijriSelectDlg.h"

#include "core/DateTexts.h"
#include "core/Language.h"
#include "engine/Ranges.h"
#include "platform/DesignFonts.h"
#include "shell/TfrmWaitDlg.h"
#include "widgets/DlgMsg.h"
#include "widgets/FormKit.h"
#include "widgets/TK9VAccessible.h"
#include "widgets/TK9VButton.h"
#include "widgets/TepSchemePanel.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>
#include <stdexcept>

namespace {

static_assert(LastShownYear == 9999, "the out-of-range text names the last year");

constexpr int TopEdgeHeight = 4;
constexpr int NameStripHeight = 16;
constexpr QPoint WinNamePosition{8, 0};
constexpr QRect PromptRect{8, 48, 189, 17};
constexpr QRect MonthRect{8, 68, 157, 21};
constexpr QRect YearRect{172, 68, 65, 22};
constexpr int YearMaxLength = 5;

} // namespace

TfrmHijriSelectDlg::TfrmHijriSelectDlg(TCalendarSource Calendar, QWidget* Parent)
    : QDialog(Parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      FCalendar(std::move(Calendar)) {
    SetUpDarkDialog(this, QStringLiteral("frmHijriSelectDlg"), QSize(ClientWidth, ClientHeight),
                    FormFont(), QString(), Qt::white);
    move(DesignPosition);
    CreateControls();
    RetranslateUi();
    KeepMirrored(this);
}

void TfrmHijriSelectDlg::RetranslateUi() {
    setWindowTitle(tr("Select Hijri date"));
    lblWinName->setText(tr("View calendar for Hijri Date"));
    SizeToText(lblWinName);
    btnOK->setText(tr("&OK"));
    btnCancel->setText(tr("&Cancel"));
    auto const promptText = tr("&Select Hijri Year and Month to view...");
    Label3->setText(promptText);
    // The line was measured in the designer's font; a wider stand-in font
    // would wrap it into two lines that the gap above the inputs cannot
    // hold. It may grow as far as the button column, and wraps beyond that.
    auto const promptRoom = ClientWidth - ButtonColumnWidth - 2 * PromptRect.left();
    auto prompt = PromptRect;
    prompt.setWidth(qBound(PromptRect.width(),
                           Label3->fontMetrics().horizontalAdvance(promptText) + 1, promptRoom));
    SetDesignGeometry(Label3, prompt);
    auto const month = cbxMonth->currentIndex();
    if (cbxMonth->count() > 0) {
        for (int i = 0; i < cbxMonth->count(); ++i)
            cbxMonth->setItemText(i, HijriMonthText(i + 1));
        cbxMonth->setCurrentIndex(month);
    }
    spnYear->setLocale(DigitsLocale());
    //: What a screen reader calls the list of Hijri months (it is not shown).
    NameAfter(cbxMonth, tr("Hijri month"));
    //: What a screen reader calls the Hijri year field (it is not shown).
    NameAfter(spnYear, tr("Hijri year"));
    MirrorChildren(this);
}

void TfrmHijriSelectDlg::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(Event);
}

void TfrmHijriSelectDlg::CreateControls() {
    Panel1 = FilledPanel(this, QStringLiteral("Panel1"), Qt::black, Qt::white);
    Panel1->setGeometry(0, 0, ClientWidth, TopEdgeHeight);

    spnlName = new TepSchemePanel(this);
    spnlName->setObjectName(QStringLiteral("spnlName"));
    spnlName->SetBorderWidth(TepSchemePanel::DefaultBorderWidth);
    spnlName->setGeometry(0, TopEdgeHeight, ClientWidth, NameStripHeight);

    lblWinName = new QLabel(spnlName);
    lblWinName->setObjectName(QStringLiteral("lblWinName"));
    lblWinName->setFont(PixelFont(VerdanaFamily, EightPointPixels, true));
    lblWinName->setAttribute(Qt::WA_TranslucentBackground);
    SetColors(lblWinName, Qt::black, Qt::white);
    lblWinName->move(WinNamePosition);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);

    cbxMonth = new QComboBox(this);
    cbxMonth->setObjectName(QStringLiteral("cbxMonth"));
    cbxMonth->setFont(PixelFont(VerdanaFamily, EightPointPixels));
    cbxMonth->setGeometry(MonthRect);
    Label3->setBuddy(cbxMonth);

    spnYear = new QSpinBox(this);
    spnYear->setObjectName(QStringLiteral("spnYear"));
    spnYear->setGeometry(YearRect);
    spnYear->setRange(FirstHijriYear, LastHijriYear);
    spnYear->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    spnYear->findChild<QLineEdit*>()->setMaxLength(YearMaxLength);
    // The form's white text colour would paint the arrows white on the
    // light buttons: the field keeps the toolkit's own colours.
    QPalette field = spnYear->palette();
    field.setColor(QPalette::WindowText,
                   QApplication::palette(spnYear).color(QPalette::WindowText));
    spnYear->setPalette(field);

    // Made last, so that Tab reaches the buttons after the month and year,
    // as the eye reads the dialog.
    auto const belowStrips = TopEdgeHeight + NameStripHeight;
    pnlRightBtns = ButtonColumn(this, QStringLiteral("pnlRightBtns"), belowStrips, Qt::white);

    btnOK = DialogButton(pnlRightBtns, QStringLiteral("btnOK"), QString(), ButtonColumnSlot(0));
    // No modal result: the dialog ends only once the search has found the date.
    connect(btnOK, &QAbstractButton::clicked, this, &TfrmHijriSelectDlg::btnOKClick);
    ReturnPresses(cbxMonth, btnOK);
    ReturnPresses(spnYear, btnOK);

    btnCancel =
        DialogButton(pnlRightBtns, QStringLiteral("btnCancel"), QString(), ButtonColumnSlot(1));
    btnCancel->SetModalResult(mrCancel);
}

void TfrmHijriSelectDlg::Init(const TDatePack& StartHijri) {
    spnYear->setValue(StartHijri.Year);
    cbxMonth->clear();
    for (int month = 1; month <= 12; ++month)
        cbxMonth->addItem(HijriMonthText(month));
    cbxMonth->setCurrentIndex(0);
}

void TfrmHijriSelectDlg::SetScheme(TepScheme* Scheme) {
    spnlName->SetScheme(Scheme);
}

void TfrmHijriSelectDlg::btnOKClick() {
    // The typed year counts as it stands, brought into range: Alt+O presses
    // OK without taking the focus from the field, which would have read it.
    spnYear->interpretText();
    auto const month = cbxMonth->currentIndex() + 1;
    if (month < 1 || FSearching)
        return; // the month list has not been filled, or a look-up runs
    TDatePack hijri;
    SetDatePack(spnYear->value(), month, 1, hijri);

    FSearching = true;
    btnOK->setEnabled(false);
    btnCancel->setEnabled(false);
    // The look-up runs beside the GUI. A month of a year not asked for
    // before is built first, which takes microseconds as a rule: the answer
    // is awaited for a moment nobody notices, and only a look-up that takes
    // longer shows the wait window (a window shown for less would only
    // flash) while the GUI goes on and the answer comes when it comes.
    auto const lookUp = std::make_shared<TLookUp>();
    auto const number = ++FLookUpNumber;
    // The calendar in force now, so that a correction confirmed a moment
    // ago applies.
    FLookUps.start([this, lookUp, number, hijri, calendar = FCalendar()] {
        try {
            lookUp->Status = calendar.FirstDayOf(hijri.Year, hijri.Month, lookUp->Found);
        } catch (const std::exception& Error) {
            lookUp->Error = Error.what();
        }
        QMetaObject::invokeMethod(
            this,
            [this, lookUp, number, hijri] {
                if (FSearching && number == FLookUpNumber)
                    LookedUp(*lookUp, hijri);
            },
            Qt::QueuedConnection);
    });
    if (FLookUps.waitForDone(QuickLookUpMs)) {
        LookedUp(*lookUp, hijri);
        return;
    }
    if (FWaitDlg)
        FWaitDlg->show();
}

void TfrmHijriSelectDlg::LookedUp(const TLookUp& LookUp, const TDatePack& Hijri) {
    btnOK->setEnabled(true);
    btnCancel->setEnabled(true);
    if (FWaitDlg)
        FWaitDlg->hide();
    FSearching = false;
    if (!LookUp.Error.empty())
        throw std::runtime_error(LookUp.Error);
    if (LookUp.Status == TConversionStatus::OutOfRange) {
        //: %1 is a Hijri month's name, %2 a Hijri year.
        auto const text = tr("The 1st of %1, %2 A.H. falls after the 31st December, 9999 C.E., "
                             "the last day that the calendar can show.")
                              .arg(cbxMonth->currentText(), LocalNumber(Hijri.Year));
        ShowMsgDlg(nullptr, mkWarning, MsgHeightSmall, true, tr("Hijri Date Out of Range"),
                   LocalDigits(text), mbOK);
        return;
    }
    GregDate = LookUp.Found;
    done(QDialog::Accepted);
}

void TfrmHijriSelectDlg::reject() {
    if (FSearching)
        return;
    QDialog::reject();
}
