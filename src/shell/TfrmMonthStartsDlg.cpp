#include "shell/TfrmMonthStartsDlg.h"

#include "core/DateTexts.h"
#include "core/Language.h"
#include "engine/MonthStarts.h"
#include "engine/Ranges.h"
#include "platform/DesignFonts.h"
#include "settings/Settings.h"
#include "shell/AnnouncedStarts.h"
#include "shell/TodayInForce.h"
#include "widgets/FormKit.h"
#include "widgets/TK9VAccessible.h"
#include "widgets/TK9VButton.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int Margin = 12;
constexpr int Spacing = 8;
constexpr int ListWidth = 420;
constexpr int ListHeight = 150;
constexpr QSize ButtonSize{75, 25};
constexpr int MonthRole = Qt::UserRole;

enum TColumn { ColMonth, ColFirstDay, ColNote, ColumnCount };

QString MonthText(int32_t Year, int32_t Month) {
    return HijriMonthOfYearText(HijriMonthNumber(Year, Month));
}

} // namespace

TfrmMonthStartsDlg::TfrmMonthStartsDlg(TCalendarSource Calendar, QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      FCalendar(std::move(Calendar)) {
    setObjectName(QStringLiteral("frmMonthStartsDlg"));
    setWindowTitle(tr("Month Starts"));
    MakeModal(this);
    SetFill(this, Qt::black);
    SetTextColor(this, Qt::white);
    setFont(FormFont());
    CreateControls();
}

void TfrmMonthStartsDlg::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Spacing);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    lblHeading = new QLabel(tr("ANNOUNCED MONTH STARTS"), this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setFont(PixelFont(VerdanaFamily, TenPointPixels, true));
    GiveInkRoom(lblHeading);
    layout->addWidget(lblHeading);

    lblNote = new QLabel(tr("The first day of a Hijri month as it was announced. The months "
                            "beside it give way by a day where they must; the others follow "
                            "the calculation method and the correction."),
                         this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    lblNote->setFixedWidth(ListWidth);
    GiveInkRoom(lblNote);
    layout->addWidget(lblNote);

    lstStarts = new QTreeWidget(this);
    lstStarts->setObjectName(QStringLiteral("lstStarts"));
    NameAfter(lstStarts, windowTitle());
    lstStarts->setColumnCount(ColumnCount);
    lstStarts->setHeaderLabels({tr("Month"), tr("First day"), tr("Note")});
    lstStarts->setRootIsDecorated(false);
    lstStarts->setSelectionMode(QAbstractItemView::SingleSelection);
    lstStarts->setFixedSize(ListWidth, ListHeight);
    lstStarts->header()->setStretchLastSection(true);
    KeepToolkitColours(lstStarts);
    connect(lstStarts, &QTreeWidget::itemSelectionChanged, this,
            &TfrmMonthStartsDlg::ListSelectionChanged);
    layout->addWidget(lstStarts);

    auto* editor = new QGridLayout();
    editor->setHorizontalSpacing(Spacing);
    auto const caption = [this](const QString& Text) {
        auto* label = new QLabel(Text, this);
        GiveInkRoom(label);
        return label;
    };
    auto* monthCaption = caption(tr("Hijri &month:"));
    editor->addWidget(monthCaption, 0, 0);
    cbxMonth = new QComboBox(this);
    monthCaption->setBuddy(cbxMonth);
    cbxMonth->setObjectName(QStringLiteral("cbxMonth"));
    NameAfter(cbxMonth, monthCaption->text());
    for (int month = 1; month <= 12; ++month)
        cbxMonth->addItem(HijriMonthText(month));
    KeepToolkitColours(cbxMonth);
    editor->addWidget(cbxMonth, 0, 1);
    spnYear = new QSpinBox(this);
    spnYear->setObjectName(QStringLiteral("spnYear"));
    //: What a screen reader calls the year field beside the month list (it is not shown).
    NameAfter(spnYear, tr("Hijri year"));
    spnYear->setRange(FirstHijriYear, LastHijriYear);
    spnYear->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    spnYear->setLocale(DigitsLocale()); // the digits in force, as the list has them
    KeepToolkitColours(spnYear);
    editor->addWidget(spnYear, 0, 2);
    //: The Gregorian date a Hijri month was announced to begin on.
    auto* dayCaption = caption(tr("&begins on:"));
    editor->addWidget(dayCaption, 1, 0);
    edtFirstDay = new QDateEdit(this);
    dayCaption->setBuddy(edtFirstDay);
    edtFirstDay->setObjectName(QStringLiteral("edtFirstDay"));
    NameAfter(edtFirstDay, dayCaption->text());
    edtFirstDay->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edtFirstDay->setDateRange(QDate(FirstShownYear, 1, 1), QDate(LastShownYear, 12, 31));
    edtFirstDay->setCalendarPopup(true);
    edtFirstDay->setLocale(DigitsLocale());
    KeepToolkitColours(edtFirstDay);
    editor->addWidget(edtFirstDay, 1, 1, 1, 2);
    layout->addLayout(editor);
    // The editor shows the calendar's first day of the month chosen.
    auto const monthChosen = [this] {
        if (!FFilling)
            ShowMonth(spnYear->value(), cbxMonth->currentIndex() + 1);
    };
    connect(cbxMonth, &QComboBox::activated, this, monthChosen);
    connect(spnYear, &QSpinBox::valueChanged, this, monthChosen);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto const button = [this, buttons](const char* Name, const QString& Caption) {
        auto* made =
            FlatButton(this, QString::fromLatin1(Name), Caption, QRect({}, ButtonSize), FormFont());
        made->setFixedSize(ButtonSize);
        buttons->addWidget(made);
        return made;
    };
    //: Adds the month start in the editor, or changes the month's start
    //: where one is announced already.
    btnSet = button("btnSet", tr("&Set"));
    btnRemove = button("btnRemove", tr("&Remove"));
    btnClose = button("btnClose", tr("&Close"));
    connect(btnSet, &QAbstractButton::clicked, this, &TfrmMonthStartsDlg::btnSetClick);
    ReturnPresses(edtFirstDay, btnSet);
    connect(btnRemove, &QAbstractButton::clicked, this, &TfrmMonthStartsDlg::btnRemoveClick);
    connect(btnClose, &QAbstractButton::clicked, this, &QDialog::accept);
    layout->addLayout(buttons);
}

void TfrmMonthStartsDlg::ShowMonthStarts() {
    FillList();
    // The month after today's is the one most likely to be announced next.
    THijriDay today;
    FCalendar().DayOf(TodayCellDate(), today);
    if (!IsEmptyDatePack(today.Hijri)) {
        auto const next = HijriYearMonth(HijriMonthNumber(today.Hijri.Year, today.Hijri.Month) + 1);
        ShowMonth(next.Year, next.Month);
    }
    exec();
}

void TfrmMonthStartsDlg::ShowMonth(int32_t Year, int32_t Month) {
    FFilling = true;
    cbxMonth->setCurrentIndex(Month - 1);
    spnYear->setValue(Year);
    TDatePack first;
    if (FCalendar().FirstDayOf(Year, Month, first) != TConversionStatus::OutOfRange)
        edtFirstDay->setDate(QDate(first.Year, first.Month, first.Day));
    FFilling = false;
}

namespace {

// A first day as the list shows it. One written by hand may be no date at
// all ("2026-13-01"): it stands as written, in the digits in force, beside
// the reason it is left out, where naming its month would fail.
QString FirstDayText(const TDatePack& Day) {
    if (ConvertibleDate(Day))
        return GregorianDateText(Day);
    return LocalDigits(QString::fromStdString(IsoDateText(Day)));
}

} // namespace

void TfrmMonthStartsDlg::FillList() {
    // Remove goes out of reach with the choice (the list is made again with
    // none). Its keyboard goes back to the list, where the next choice is
    // made, not on along the Tab chain to Close, where a second Space would
    // end the dialog.
    if (focusWidget() == btnRemove)
        lstStarts->setFocus(Qt::OtherFocusReason);
    FFilling = true;
    lstStarts->clear();
    auto const calendar = FCalendar();
    for (auto const& start : Settings.Calendar.MonthStarts) {
        auto* item = new QTreeWidgetItem(lstStarts);
        item->setText(ColMonth, MonthText(start.Year, start.Month));
        item->setText(ColFirstDay, FirstDayText(start.FirstDay));
        item->setData(ColMonth, MonthRole, QVariantList{start.Year, start.Month});
        for (auto const& refused : calendar.Refused())
            if (refused.Start == start) {
                //: Beside an announced start the calendar cannot use; %1 says why.
                item->setText(
                    ColNote,
                    tr("left out: %1").arg(StartRefusalText(refused.Check, calendar.Method())));
                // The whole reason where the column cuts it.
                item->setToolTip(ColNote, item->text(ColNote));
            }
    }
    for (int column = 0; column < ColNote; ++column)
        lstStarts->resizeColumnToContents(column);
    btnRemove->setEnabled(false);
    FFilling = false;
}

void TfrmMonthStartsDlg::ListSelectionChanged() {
    auto const selected = lstStarts->selectedItems();
    btnRemove->setEnabled(!selected.isEmpty());
    if (FFilling || selected.isEmpty())
        return;
    auto const month = selected.first()->data(ColMonth, MonthRole).toList();
    for (auto const& start : Settings.Calendar.MonthStarts)
        if (start.Year == month.value(0).toInt() && start.Month == month.value(1).toInt()) {
            // A start written by hand outside what the editor takes would be
            // brought into range: another month or day, which Set would then
            // announce. Such a start can only be removed.
            QDate const first(start.FirstDay.Year, start.FirstDay.Month, start.FirstDay.Day);
            if (start.Year < spnYear->minimum() || start.Year > spnYear->maximum() ||
                !first.isValid() || first < edtFirstDay->minimumDate() ||
                first > edtFirstDay->maximumDate())
                return;
            FFilling = true;
            cbxMonth->setCurrentIndex(start.Month - 1);
            spnYear->setValue(start.Year);
            edtFirstDay->setDate(first);
            FFilling = false;
        }
}

bool TfrmMonthStartsDlg::btnSetClick() {
    // What is typed counts as it stands, also when Alt+S presses Set with
    // the focus still in a field: a day typed half-way is read as the field
    // reads it on leaving, never dropped for the date shown before.
    spnYear->interpretText();
    edtFirstDay->interpretText();
    auto const date = edtFirstDay->date();
    TMonthStart const start{spnYear->value(), cbxMonth->currentIndex() + 1,
                            TDatePack{date.day(), date.month(), date.year()}};
    TStartCheck check;
    try {
        check = AnnounceMonthStart(start);
    } catch (...) {
        Changed(); // in force for this run, though the file could not keep it
        throw;
    }
    if (!check.Accepted()) {
        ShowStartRefusal(check, FCalendar().Method());
        return false;
    }
    Changed();
    return true;
}

void TfrmMonthStartsDlg::btnRemoveClick() {
    auto const selected = lstStarts->selectedItems();
    if (selected.isEmpty())
        return;
    auto const month = selected.first()->data(ColMonth, MonthRole).toList();
    try {
        WithdrawMonthStart(month.value(0).toInt(), month.value(1).toInt());
    } catch (...) {
        Changed();
        throw;
    }
    Changed();
}

void TfrmMonthStartsDlg::Refresh() {
    if (isVisible())
        FillList();
}

void TfrmMonthStartsDlg::Changed() {
    FillList();
    if (OnChanged)
        OnChanged();
}

void TfrmMonthStartsDlg::showEvent(QShowEvent* Event) {
    CenterWindow(this, parentWidget());
    QDialog::showEvent(Event);
}
