#include "shell/TfrmHijriSelectDlg.h"

#include "engine/CalendarNames.h"
#include "engine/Ranges.h"
#include "platform/DesignFonts.h"
#include "shell/TfrmWaitDlg.h"
#include "widgets/DlgMsg.h"
#include "widgets/FormKit.h"
#include "widgets/TK9VButton.h"
#include "widgets/TepSchemePanel.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>
#include <stdexcept>

namespace {

const QString WinNameText = QStringLiteral("View calendar for Hijri Date");
const QString PromptText = QStringLiteral("Select Hijri Year and Month to view...");
const QString OKText = QStringLiteral("OK");
const QString CancelText = QStringLiteral("Cancel");
const QString BeyondRangeHeading = QStringLiteral("Hijri Date Out of Range");
const QString BeyondRangeText =
    QStringLiteral("The 1st of %1, %2 A.H. falls after the 31st December, 9999 C.E., "
                   "the last day that the calendar can show.");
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
                    FormFont(), Caption, Qt::white);
    move(DesignPosition);
    CreateControls();
}

void TfrmHijriSelectDlg::CreateControls() {
    Panel1 = FilledPanel(this, QStringLiteral("Panel1"), Qt::black, Qt::white);
    Panel1->setGeometry(0, 0, ClientWidth, TopEdgeHeight);

    spnlName = new TepSchemePanel(this);
    spnlName->setObjectName(QStringLiteral("spnlName"));
    spnlName->SetBorderWidth(TepSchemePanel::DefaultBorderWidth);
    spnlName->setGeometry(0, TopEdgeHeight, ClientWidth, NameStripHeight);

    lblWinName = new QLabel(WinNameText, spnlName);
    lblWinName->setObjectName(QStringLiteral("lblWinName"));
    lblWinName->setFont(PixelFont(VerdanaFamily, EightPointPixels, true));
    lblWinName->setAttribute(Qt::WA_TranslucentBackground);
    SetColors(lblWinName, Qt::black, Qt::white);
    lblWinName->move(WinNamePosition);
    lblWinName->adjustSize();

    auto const belowStrips = TopEdgeHeight + NameStripHeight;
    pnlRightBtns = ButtonColumn(this, QStringLiteral("pnlRightBtns"), belowStrips, Qt::white);

    btnOK = DialogButton(pnlRightBtns, QStringLiteral("btnOK"), OKText, ButtonColumnSlot(0));
    // No modal result: the dialog ends only once the search has found the date.
    connect(btnOK, &QAbstractButton::clicked, this, &TfrmHijriSelectDlg::btnOKClick);

    btnCancel =
        DialogButton(pnlRightBtns, QStringLiteral("btnCancel"), CancelText, ButtonColumnSlot(1));
    btnCancel->SetModalResult(mrCancel);

    Label3 = new QLabel(PromptText, this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    // The line was measured in the designer's font; a wider stand-in font
    // would wrap it into two lines that the gap above the inputs cannot
    // hold. It may grow as far as the button column.
    auto const promptRoom = pnlRightBtns->x() - PromptRect.left() - PromptRect.left();
    auto prompt = PromptRect;
    prompt.setWidth(qBound(PromptRect.width(),
                           Label3->fontMetrics().horizontalAdvance(PromptText) + 1, promptRoom));
    Label3->setGeometry(prompt);

    cbxMonth = new QComboBox(this);
    cbxMonth->setObjectName(QStringLiteral("cbxMonth"));
    cbxMonth->setFont(PixelFont(VerdanaFamily, EightPointPixels));
    cbxMonth->setGeometry(MonthRect);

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
}

void TfrmHijriSelectDlg::Init(const TDatePack& StartHijri) {
    spnYear->setValue(StartHijri.Year);
    cbxMonth->clear();
    for (auto const& name : CreateHijriMonthList())
        cbxMonth->addItem(QString::fromStdString(name));
    cbxMonth->setCurrentIndex(0);
}

void TfrmHijriSelectDlg::SetScheme(TepScheme* Scheme) {
    spnlName->SetScheme(Scheme);
}

void TfrmHijriSelectDlg::btnOKClick() {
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
        ShowMsgDlg(nullptr, mkWarning, MsgHeightSmall, true, BeyondRangeHeading,
                   BeyondRangeText.arg(cbxMonth->currentText()).arg(Hijri.Year), mbOK);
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
