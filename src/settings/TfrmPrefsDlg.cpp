#include "settings/TfrmPrefsDlg.h"

#include "core/DateTexts.h"
#include "engine/Ranges.h"
#include "platform/DesignFonts.h"
#include "platform/FrontWindow.h"
#include "settings/TCalendarPrefsPage.h"
#include "settings/TLanguagePrefsPage.h"
#include "settings/TfrmMorePrefsDlg.h"
#include "widgets/Contrast.h"
#include "widgets/DlgMsg.h"
#include "widgets/FormKit.h"
#include "widgets/Schemes.h"
#include "widgets/TK9VAccessible.h"
#include "widgets/TK9VButton.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <utility>

namespace {

// The correction list holds every correction the engine takes, lowest
// first; an offset outside the range shows "No Correction". Its texts are
// the list's own: "-1 Day" but "+1 Days".
QString CorrectionItemText(int Offset) {
    if (Offset == 0)
        return TfrmPrefsDlg::tr("No Correction");
    if (Offset == -1)
        return LocalDigits(TfrmPrefsDlg::tr("-1 Day"));
    //: A correction of the Hijri date in the list: "-2 Days", "+1 Days", "+2 Days".
    return (Offset < 0 ? TfrmPrefsDlg::tr("%1 Days") : TfrmPrefsDlg::tr("+%1 Days"))
        .arg(LocalNumber(Offset));
}

struct TSchemeSwatch {
    const char* Swatch;
    QRgb Fill;
    const char* Radio;
    int Tag; // the scheme index the button stands for
    int Left;
};
// Left to right in index order; each swatch stands above its button.
constexpr TSchemeSwatch SchemeSwatches[] = {
    {"Shape3", qRgb(114, 155, 112), "rbGrn", 0, 8},
    {"Shape2", qRgb(154, 157, 111), "rbGold", 1, 32},
    {"Shape4", qRgb(108, 159, 152), "rbAqua", 2, 56},
    {"Shape7", qRgb(128, 138, 160), "rbBlue", 3, 80},
    {"Shape6", qRgb(165, 151, 176), "rbPrpl", 4, 104},
    {"Shape5", qRgb(166, 166, 166), "rbSilver", 5, 128},
};
// The design's creation orders, which the dialog walks.
constexpr const char* SwatchOrder[] = {"Shape2", "Shape3", "Shape4", "Shape5", "Shape6", "Shape7"};
constexpr const char* RadioOrder[] = {"rbGold", "rbGrn", "rbAqua", "rbSilver", "rbPrpl", "rbBlue"};
constexpr const char* InitiallyChecked = "rbGold";
// What a screen reader calls each scheme's button: the buttons carry no text,
// their swatches show the colour.
constexpr std::pair<const char*, const char*> SchemeNames[] = {
    {"rbGrn", QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Green")},
    {"rbGold", QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Gold")},
    {"rbAqua", QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Aqua")},
    {"rbBlue", QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Blue")},
    {"rbPrpl", QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Purple")},
    {"rbSilver", QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Silver")},
};

constexpr int CheckItemHeight = 13;
constexpr QRgb CheckBoxOutline = qRgb(192, 192, 192); // silver

constexpr QRect HeadingRect{12, 12, 234, 16};
constexpr QRect RuleRect{12, 28, 236, 3};
constexpr QRect CheckListRect{16, 60, 233, 61};
constexpr QPoint GeneralPosition{16, 44};
constexpr QPoint SchemePosition{16, 128};
constexpr QRect SchemePanelRect{16, 144, 157, 45};
constexpr QRect CorrectionListRect{16, 220, 189, 21};
constexpr QPoint CorrectionPosition{16, 204};
constexpr QRect CorrectionNoteRect{16, 244, 200, 26};
constexpr int NoteGap = 2;          // the least room between the note and the button column
constexpr int NoteBottomMargin = 8; // below a note that lengthens the dialog
constexpr int SwatchTop = 7;
constexpr int SwatchSize = 14;
constexpr int RadioTop = 24;
constexpr QSize RadioSize{13, 17};

QLabel* WhiteLabel(QWidget* Parent, const QString& Name, const QString& Text) {
    auto* label = new QLabel(Text, Parent);
    label->setObjectName(Name);
    label->setTextFormat(Qt::PlainText);
    SetColors(label, Qt::black, Qt::white);
    return label;
}

const TSchemeSwatch& SwatchNamed(const char* Name) {
    for (auto const& swatch : SchemeSwatches)
        if (qstrcmp(swatch.Swatch, Name) == 0 || qstrcmp(swatch.Radio, Name) == 0)
            return swatch;
    Q_UNREACHABLE();
}

} // namespace

TfrmPrefsDlg::TfrmPrefsDlg(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    SetUpDarkDialog(this, QStringLiteral("frmPrefsDlg"), QSize(ClientWidth, ClientHeight),
                    FormFont(), QString(), Qt::white);
    CreateControls();
    RetranslateUi();
    KeepMirrored(this);
}

void TfrmPrefsDlg::RetranslateUi() {
    setWindowTitle(tr("Preferences"));
    btnOK->setText(tr("&OK"));
    btnCancel->setText(tr("&Cancel"));
    btnDefaults->setText(tr("&Defaults"));
    btnMore->setText(tr("&More..."));
    lblHeading->setText(tr("SOFTWARE PREFERENCES"));
    Label1->setText(tr("&General Options"));
    SizeToText(Label1);
    Label2->setText(tr("Colour &Scheme"));
    SizeToText(Label2);
    Label3->setText(tr("&Hijri Date Correction"));
    SizeToText(Label3);
    Label4->setText(
        tr("Due to possibility of 1-2 day error, Hijri-date\r\nmay be adjusted to match "
           "local time."));
    // Measured in the designer's font; a wider stand-in font or a longer
    // translation may take more room, as far as the button column, and
    // wraps within it.
    auto const room = NeedsScriptRoom(Label4->text()) ? ScriptInkRoom : 0;
    Label4->setContentsMargins(room, room, room, room);
    // Measured unwrapped: a wrapping label's size hint is squeezed, and an
    // earlier translation may have left it wrapping.
    Label4->setWordWrap(false);
    auto note = CorrectionNoteRect;
    auto const noteRoom = ClientWidth - ButtonColumnWidth - NoteGap - note.left();
    note.setWidth(qBound(note.width(), Label4->sizeHint().width(), noteRoom));
    Label4->setWordWrap(Label4->sizeHint().width() > noteRoom);
    note.setHeight(std::max(note.height(), Label4->heightForWidth(note.width())));
    note.translate(0, -room);
    SetDesignGeometry(Label4, note);
    // A note that wraps to more lines than the design's two lengthens the
    // dialog, button column with it, rather than running off its bottom
    // edge (Persian and Urdu lost their last line).
    auto const height = std::max(ClientHeight, note.bottom() + 1 + NoteBottomMargin);
    setFixedSize(ClientWidth, height);
    pnlRightBtns->resize(pnlRightBtns->width(), height - pnlRightBtns->y());
    for (int i = 0; i < chklbxGen->count(); ++i) {
        auto* item = chklbxGen->item(i);
        item->setText(CheckItemText(item->data(Qt::UserRole).toString()));
    }
    for (int i = 0; i < cbxHijriOffSet->count(); ++i)
        cbxHijriOffSet->setItemText(i, CorrectionItemText(cbxHijriOffSet->itemData(i).toInt()));
    // The lists have no buddy: each is named after the heading above it.
    NameAfter(chklbxGen, Label1->text());
    NameAfter(pnlColorScheme, Label2->text());
    NameAfter(cbxHijriOffSet, Label3->text());
    for (auto* radio : FSchemeButtons) {
        for (auto const& [button, scheme] : SchemeNames)
            if (radio->objectName() == QLatin1String(button))
                NameAfter(radio, tr(scheme));
    }
    MirrorChildren(this);
}

QString TfrmPrefsDlg::CheckItemText(const QString& Item) {
    if (Item == StartWithWindowsText)
        //: Start the program when the user logs in ("Windows" is the English text's own word).
        return tr("Start with Windows");
    return tr("News on startup (if connected)");
}

void TfrmPrefsDlg::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(Event);
}

void TfrmPrefsDlg::CreateControls() {
    lblHeading = WhiteLabel(this, QStringLiteral("lblHeading"), QString());
    lblHeading->setFont(PixelFont(VerdanaFamily, TenPointPixels, true));
    lblHeading->setGeometry(HeadingRect);

    Shape1 = ShapeBox(this, QStringLiteral("Shape1"), Qt::white, Qt::black);
    Shape1->setGeometry(RuleRect);

    chklbxGen = new QListWidget(this);
    chklbxGen->setObjectName(QStringLiteral("chklbxGen"));
    chklbxGen->setFont(PixelFont(VerdanaFamily, EightPointPixels));
    QPalette list = chklbxGen->palette();
    list.setColor(QPalette::Base, Qt::black);
    list.setColor(QPalette::Text, Qt::white);
    // The styles outline a check box in a shade of the window colour: on
    // black an unticked item would show no box at all.
    list.setColor(QPalette::Window, QColor(CheckBoxOutline));
    UseReadableHighlight(list);
    chklbxGen->setPalette(list);
    UseVisibleFocusMark(chklbxGen);
    chklbxGen->setGeometry(CheckListRect);

    Label1 = WhiteLabel(this, QStringLiteral("Label1"), QString());
    Label1->move(GeneralPosition);
    Label2 = WhiteLabel(this, QStringLiteral("Label2"), QString());
    Label2->move(SchemePosition);

    CreateSchemeRow();

    cbxHijriOffSet = new QComboBox(this);
    cbxHijriOffSet->setObjectName(QStringLiteral("cbxHijriOffSet"));
    cbxHijriOffSet->setEditable(false);
    cbxHijriOffSet->setFont(PixelFont(VerdanaFamily, EightPointPixels));
    cbxHijriOffSet->setGeometry(CorrectionListRect);
    // activated, not currentIndexChanged: only the user's choice counts, not
    // the refills of LoadControls.
    connect(cbxHijriOffSet, &QComboBox::activated, this, &TfrmPrefsDlg::cbxHijriOffSetChange);

    Label3 = WhiteLabel(this, QStringLiteral("Label3"), QString());
    Label3->move(CorrectionPosition);
    Label4 = WhiteLabel(this, QStringLiteral("Label4"), QString());
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1->setBuddy(chklbxGen);
    Label3->setBuddy(cbxHijriOffSet);

    // Made last, so that Tab reaches the buttons after the page, as the eye
    // reads the dialog.
    pnlRightBtns = ButtonColumn(this, QStringLiteral("pnlRightBtns"), 0, Qt::white);

    // No modal results on OK and Cancel: the button would end the dialog
    // before its handler runs, and a start-up entry failure must be reported
    // over the open dialog. The handlers end it themselves.
    btnOK = DialogButton(pnlRightBtns, QStringLiteral("btnOK"), QString(), ButtonColumnSlot(0));
    connect(btnOK, &QAbstractButton::clicked, this, &TfrmPrefsDlg::btnOKClick);
    btnCancel =
        DialogButton(pnlRightBtns, QStringLiteral("btnCancel"), QString(), ButtonColumnSlot(1));
    connect(btnCancel, &QAbstractButton::clicked, this, &TfrmPrefsDlg::btnCancelClick);
    btnDefaults =
        DialogButton(pnlRightBtns, QStringLiteral("btnDefaults"), QString(), ButtonColumnSlot(2));
    connect(btnDefaults, &QAbstractButton::clicked, this, &TfrmPrefsDlg::btnDefaultsClick);
    btnMore = DialogButton(pnlRightBtns, QStringLiteral("btnMore"), QString(), ButtonColumnSlot(3));
    connect(btnMore, &QAbstractButton::clicked, this, &TfrmPrefsDlg::btnMoreClick);
}

void TfrmPrefsDlg::CreateSchemeRow() {
    pnlColorScheme = new QFrame(this);
    pnlColorScheme->setObjectName(QStringLiteral("pnlColorScheme"));
    pnlColorScheme->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlColorScheme->setLineWidth(1);
    SetFill(pnlColorScheme, Qt::black);
    SetTextColor(pnlColorScheme, Qt::white);
    pnlColorScheme->setGeometry(SchemePanelRect);

    QFrame** const swatches[] = {&Shape2, &Shape3, &Shape4, &Shape5, &Shape6, &Shape7};
    for (int i = 0; i < SchemeCount; ++i) {
        auto const& entry = SwatchNamed(SwatchOrder[i]);
        // The outline is white on every colour.
        auto* swatch = ShapeBox(pnlColorScheme, QString::fromLatin1(entry.Swatch),
                                QColor(entry.Fill), Qt::white);
        *swatches[i] = swatch;
        swatch->setGeometry(entry.Left, SwatchTop, SwatchSize, SwatchSize);
        swatch->installEventFilter(this);
    }

    QRadioButton** const radios[] = {&rbGold, &rbGrn, &rbAqua, &rbSilver, &rbPrpl, &rbBlue};
    for (int i = 0; i < SchemeCount; ++i) {
        auto const& entry = SwatchNamed(RadioOrder[i]);
        auto* radio = new QRadioButton(pnlColorScheme);
        radio->setObjectName(QString::fromLatin1(entry.Radio));
        radio->setProperty("Tag", entry.Tag);
        radio->setGeometry(QRect(QPoint(entry.Left, RadioTop), RadioSize));
        if (qstrcmp(entry.Radio, InitiallyChecked) == 0)
            radio->setChecked(true);
        // toggled, not clicked: a button checked by LoadControls or by its
        // swatch previews too, and one that was checked already does not.
        connect(radio, &QAbstractButton::toggled, this, [this](bool Checked) {
            if (Checked)
                SchemeRadioClick();
        });
        UseVisibleFocusMark(radio);
        *radios[i] = radio;
        FSchemeButtons[i] = radio;
    }

    TabStopOnChecked({FSchemeButtons.begin(), FSchemeButtons.end()});
    // The heading's mnemonic reaches the scheme in force.
    auto const schemeBuddy = [this] {
        for (auto* radio : FSchemeButtons)
            if (radio->isChecked())
                Label2->setBuddy(radio);
    };
    for (auto* radio : FSchemeButtons)
        connect(radio, &QAbstractButton::toggled, this, schemeBuddy);
    schemeBuddy();

    for (int i = 0; i < SchemeCount; ++i) {
        auto const& entry = SchemeSwatches[i];
        FSwatches[i] = {pnlColorScheme->findChild<QFrame*>(QString::fromLatin1(entry.Swatch)),
                        pnlColorScheme->findChild<QRadioButton*>(QString::fromLatin1(entry.Radio))};
    }
}

int TfrmPrefsDlg::ShowPreferences() {
    if (isVisible()) {
        BringToFront(this);
        return 0;
    }
    FWorking = Settings;
    FNewsOnStartShown = Settings.NewsOnStart;
    LoadControls(FWorking);
    return result();
}

void TfrmPrefsDlg::LoadControls(TSettings S) {
    // Defaults fills the list again under a keyboard that may be in it
    // (Alt+D): the item it was on stays its current one, or the list would
    // show no focus mark and Space would tick nothing.
    auto const current = chklbxGen->currentRow();
    auto const wasSelected = current >= 0 && chklbxGen->item(current)->isSelected();
    chklbxGen->clear();
    for (auto const& [text, checked] :
         {std::pair{StartWithWindowsText, S.Maximise}, std::pair{NewsOnStartText, S.NewsOnStart}}) {
        auto* item = new QListWidgetItem(CheckItemText(text), chklbxGen);
        // Found again by the English text, whatever the language shows.
        item->setData(Qt::UserRole, text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        item->setSizeHint(QSize(0, CheckItemHeight));
    }
    if (current >= 0 && current < chklbxGen->count())
        chklbxGen->setCurrentRow(current, wasSelected ? QItemSelectionModel::ClearAndSelect
                                                      : QItemSelectionModel::NoUpdate);

    for (auto* radio : FSchemeButtons)
        if (radio->property("Tag").toInt() == S.ColorScheme)
            radio->setChecked(true);

    cbxHijriOffSet->clear();
    for (int offset = -MaxHijriOffset; offset <= MaxHijriOffset; ++offset)
        cbxHijriOffSet->addItem(CorrectionItemText(offset), offset);
    auto const selected = cbxHijriOffSet->findData(S.HijriOffSet);
    cbxHijriOffSet->setCurrentIndex(selected >= 0 ? selected : cbxHijriOffSet->findData(0));

    if (!isVisible())
        exec();
}

void TfrmPrefsDlg::ReadControls() {
    for (int i = 0; i < chklbxGen->count(); ++i) {
        auto const* item = chklbxGen->item(i);
        auto const checked = item->checkState() == Qt::Checked;
        auto const text = item->data(Qt::UserRole).toString();
        if (text == StartWithWindowsText)
            FWorking.Maximise = checked;
        else if (text == NewsOnStartText)
            FWorking.NewsOnStart = checked;
    }
    for (auto const* radio : FSchemeButtons)
        if (radio->isChecked())
            FWorking.ColorScheme = static_cast<uint8_t>(radio->property("Tag").toInt());
}

void TfrmPrefsDlg::SchemeRadioClick() {
    ReadControls();
    Apply(FWorking);
}

void TfrmPrefsDlg::cbxHijriOffSetChange(int Index) {
    auto const offset = cbxHijriOffSet->itemData(Index);
    if (offset.isValid())
        FWorking.HijriOffSet = offset.toInt();
}

void TfrmPrefsDlg::btnOKClick() {
    ReadControls();
    // What happened while the dialog was open (an answer to the sighting
    // question, a reminder, a start announced) is no choice of this dialog.
    TakeCalendarRecords(FWorking.Calendar, Settings.Calendar);
    // Nor is the news window's own box, which stays in reach while this
    // dialog is open: an item left as it was shown keeps what that box set.
    if (FWorking.NewsOnStart == FNewsOnStartShown)
        FWorking.NewsOnStart = Settings.NewsOnStart;
    Settings = FWorking;
    try {
        SaveSettings();
    } catch (...) {
        // The record in memory is what is in force now (the tray reads it):
        // the windows show it and the dialog ends, and the write error goes
        // on to the program's error report.
        Apply(Settings);
        done(mrOk);
        throw;
    }
    Apply(Settings);
    done(mrOk);
}

void TfrmPrefsDlg::btnCancelClick() {
    Apply(Settings);
    done(mrCancel);
}

void TfrmPrefsDlg::btnDefaultsClick() {
    DefaultSettings(FWorking);
    LoadControls(FWorking);
}

TfrmMorePrefsDlg* TfrmPrefsDlg::MorePreferences() {
    if (!FMorePrefs) {
        FMorePrefs = new TfrmMorePrefsDlg(this);
        FMorePrefs->AddPage(new TCalendarPrefsPage());
        FMorePrefs->AddPage(new TLanguagePrefsPage(FMorePrefs));
    }
    return FMorePrefs;
}

void TfrmPrefsDlg::btnMoreClick() {
    // What this page shows counts too: the second page's OK previews the
    // whole working copy.
    ReadControls();
    if (MorePreferences()->ShowMorePreferences(FWorking) == mrOk)
        Apply(FWorking);
}

void TfrmPrefsDlg::reject() {
    btnCancelClick();
}

void TfrmPrefsDlg::showEvent(QShowEvent* Event) {
    CenterWindow(this, parentWidget());
    if (!Event->spontaneous())
        FocusFirstControl(this);
    QDialog::showEvent(Event);
}

bool TfrmPrefsDlg::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick)
        for (auto const& [swatch, radio] : FSwatches)
            if (Watched == swatch) {
                radio->setChecked(true); // previews when it was not checked
                return true;
            }
    return QDialog::eventFilter(Watched, Event);
}

void TfrmPrefsDlg::Apply(const TSettings& S) {
    if (ApplyPreferences)
        ApplyPreferences(S);
}
