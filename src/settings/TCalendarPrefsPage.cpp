/*
 * Builds the Calendar tab of the More Preferences dialog and moves the calendar fields of a
 * settings record in and out of it. The constructor creates the widgets, then fills their texts.
 * RetranslateUi runs again on each language change and refills the two lists without losing the
 * current choice. LoadControls and ReadControls map each list's item index to a position in
 * Methods or Sightings, so the list items and those arrays must stay in the same order. A typed
 * place is checked by ParsePlace: Acceptable gives the verdict to the dialog, and PlaceEdited
 * shows the problem under the field as the user types.
 */
#include "settings/TCalendarPrefsPage.h"

#include "core/DateTexts.h"
#include "core/Language.h"
#include "sunset/Place.h"
#include "sunset/PlaceInForce.h"
#include "widgets/FormKit.h"
#include "widgets/TK9VAccessible.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {

// Stands for the zone's name while a text's digits are made local: a
// character no translation holds.
const QString ZoneMark(QChar(0xFFFC));

constexpr int Spacing = 6;
constexpr int Indent = 20;
constexpr int CoordinateDecimals = 4;
constexpr QRgb ProblemColor = 0xFFFFC040; // amber on black

// The methods as the list offers them.
constexpr TCalculationMethod Methods[] = {TCalculationMethod::Calculated,
                                          TCalculationMethod::UmmAlQura, TCalculationMethod::Civil};
// When the sighting question is asked, in the order of TSightingChoice.
constexpr const char* SightingNames[] = {
    QT_TRANSLATE_NOOP("TCalendarPrefsPage", "Never"),
    QT_TRANSLATE_NOOP("TCalendarPrefsPage", "Before Ramadhan, Shawwal and Dhu Al-Hijjah"),
    QT_TRANSLATE_NOOP("TCalendarPrefsPage", "Every month"),
};
// Indexed by cbxSighting's current item, like Methods by cbxMethod's; ReadControls bounds both
// indexes by 3, the length of each array.
constexpr TSightingChoice Sightings[] = {TSightingChoice::Never, TSightingChoice::HolyMonths,
                                         TSightingChoice::EveryMonth};

// The sign picks the hemisphere letter and the number loses it: -33.871 with "S"/"N" gives "33.87°
// S", with two decimals in the digits in force. Zero counts as Positive.
QString Degrees(double Value, const char* Positive, const char* Negative) {
    //: A coordinate: the number of degrees (%1) and N, S, E or W (%2).
    return QCoreApplication::translate("TCalendarPrefsPage", "%1° %2")
        .arg(DigitsLocale().toString(qAbs(Value), 'f', 2),
             QCoreApplication::translate("TCalendarPrefsPage", Value < 0 ? Negative : Positive));
}

} // namespace

// CreateControls must come first: RetranslateUi writes into the widgets it makes.
TCalendarPrefsPage::TCalendarPrefsPage(QWidget* Parent) : TPrefsPage(Parent) {
    setObjectName(QStringLiteral("CalendarPrefsPage"));
    // The dialog's dark look, over the tab's own light pane.
    SetFill(this, Qt::black);
    SetCaptionColor(this, Qt::white);
    CreateControls();
    RetranslateUi();
}

void TCalendarPrefsPage::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(Spacing);

    lblMethod = new QLabel(this);
    lblMethod->setObjectName(QStringLiteral("lblMethod"));
    layout->addWidget(lblMethod);
    cbxMethod = new QComboBox(this);
    cbxMethod->setObjectName(QStringLiteral("cbxMethod"));
    KeepToolkitColours(cbxMethod);
    layout->addWidget(cbxMethod);
    // The buddy lets the label's Alt+letter mnemonic move focus to the list.
    lblMethod->setBuddy(cbxMethod);

    lblSighting = new QLabel(this);
    lblSighting->setObjectName(QStringLiteral("lblSighting"));
    lblSighting->setWordWrap(true);
    layout->addWidget(lblSighting);
    cbxSighting = new QComboBox(this);
    cbxSighting->setObjectName(QStringLiteral("cbxSighting"));
    KeepToolkitColours(cbxSighting);
    layout->addWidget(cbxSighting);
    lblSighting->setBuddy(cbxSighting);

    // Each pair holds the address of a member pointer, so the loop assigns the member itself, as
    // well as naming the box and laying it out.
    for (auto [box, name] : {std::pair{&chkHolyDayReminders, "chkHolyDayReminders"},
                             std::pair{&chkFastingDays, "chkFastingDays"},
                             std::pair{&chkDayFromSunset, "chkDayFromSunset"}}) {
        *box = new QCheckBox(this);
        (*box)->setObjectName(QString::fromLatin1(name));
        layout->addWidget(*box);
    }

    lblPlace = new QLabel(this);
    lblPlace->setObjectName(QStringLiteral("lblPlace"));
    layout->addWidget(lblPlace);
    // Row 0 holds the zone radio across both columns, row 1 the typed radio and its field, row 2
    // the problem line across both, all indented by Indent.
    auto* place = new QGridLayout();
    place->setContentsMargins(Indent, 0, 0, 0);
    rbZonePlace = new QRadioButton(this);
    rbZonePlace->setObjectName(QStringLiteral("rbZonePlace"));
    place->addWidget(rbZonePlace, 0, 0, 1, 2);
    rbTypedPlace = new QRadioButton(this);
    rbTypedPlace->setObjectName(QStringLiteral("rbTypedPlace"));
    place->addWidget(rbTypedPlace, 1, 0);
    edtPlace = new QLineEdit(this);
    edtPlace->setObjectName(QStringLiteral("edtPlace"));
    KeepToolkitColours(edtPlace);
    place->addWidget(edtPlace, 1, 1);
    lblPlaceProblem = new QLabel(this);
    lblPlaceProblem->setObjectName(QStringLiteral("lblPlaceProblem"));
    lblPlaceProblem->setWordWrap(true);
    QPalette problem = lblPlaceProblem->palette();
    problem.setColor(QPalette::WindowText, QColor(ProblemColor));
    lblPlaceProblem->setPalette(problem);
    place->addWidget(lblPlaceProblem, 2, 0, 1, 2);
    layout->addLayout(place);
    layout->addStretch();

    // textEdited fires only for the user's typing, not for LoadControls' setText. Typing therefore
    // selects the typed place, so the text is what ReadControls takes.
    connect(edtPlace, &QLineEdit::textEdited, this, [this] {
        rbTypedPlace->setChecked(true);
        PlaceEdited();
    });
    // toggled fires on unchecking too, so going back to the zone place clears the problem line,
    // because Acceptable then returns true.
    connect(rbTypedPlace, &QAbstractButton::toggled, this, [this] { PlaceEdited(); });
    TabStopOnChecked({rbZonePlace, rbTypedPlace});
}

void TCalendarPrefsPage::RetranslateUi() {
    lblMethod->setText(tr("Calculation &method:"));
    lblSighting->setText(tr("&Ask on the evening of the 29th whether the new crescent was seen:"));
    // A layout gives them the page's width: a glyph leaning out of its
    // advance at the text's outer end (Arabic-script swashes) needs the pixel.
    GiveInkRoom(lblMethod);
    GiveInkRoom(lblSighting);
    // clear() drops the index to -1, so it is saved and put back. On the constructor's call it is
    // already -1, and the list stays unselected until LoadControls.
    auto const method = cbxMethod->currentIndex();
    cbxMethod->clear();
    for (auto const each : Methods)
        cbxMethod->addItem(MethodText(each));
    cbxMethod->setCurrentIndex(method);
    auto const sighting = cbxSighting->currentIndex();
    cbxSighting->clear();
    for (auto const* name : SightingNames)
        cbxSighting->addItem(tr(name));
    cbxSighting->setCurrentIndex(sighting);
    chkHolyDayReminders->setText(tr("&Remind me of the holy days the evening before"));
    chkFastingDays->setText(tr("Mark the Sunnah &fasting days and remind me of them"));
    chkDayFromSunset->setText(tr("&Begin the Hijri day at sunset"));
    lblPlace->setText(tr("Where the sun sets:"));
    // Both branches show the zone's id as the system gives it.
    auto const zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    if (auto const zonePlace = SystemPlaceKept())
        //: The place of the system's time zone: its name (%1), latitude (%2) and longitude (%3).
        rbZonePlace->setText(
            tr("The time &zone's place: %1, %2, %3")
                .arg(zone,
                     Degrees(zonePlace->Latitude, QT_TRANSLATE_NOOP("TCalendarPrefsPage", "N"),
                             QT_TRANSLATE_NOOP("TCalendarPrefsPage", "S")),
                     Degrees(zonePlace->Longitude, QT_TRANSLATE_NOOP("TCalendarPrefsPage", "E"),
                             QT_TRANSLATE_NOOP("TCalendarPrefsPage", "W"))));
    else
        //: The system's time zone (%1) names no place: the day changes at 19:30.
        // The hour in the digits in force; the zone's name (Etc/GMT+3) as it
        // is. The placeholder is filled first: the digits of a "%1" turned
        // local ("%١") are a deprecated placeholder the toolkit will drop.
        rbZonePlace->setText(
            LocalDigits(tr("The time &zone's place: %1 has none (19:30 is used)").arg(ZoneMark))
                .replace(ZoneMark, zone));
    rbTypedPlace->setText(tr("La&titude, longitude:"));
    // Each field is named after the text that introduces it.
    NameAfter(cbxMethod, lblMethod->text());
    NameAfter(cbxSighting, lblSighting->text());
    NameAfter(edtPlace, rbTypedPlace->text());
    // The C locale keeps the sample's decimal point and Western digits, whatever the language:
    // "21.4225,39.8262".
    edtPlace->setPlaceholderText(
        QStringLiteral("%1,%2").arg(QLocale::c().toString(21.4225, 'f', CoordinateDecimals),
                                    QLocale::c().toString(39.8262, 'f', CoordinateDecimals)));
    // Rebuilds the problem line after the texts change, rather than leaving what was set before.
    PlaceEdited();
}

QString TCalendarPrefsPage::Title() const {
    return tr("Calendar");
}

void TCalendarPrefsPage::LoadControls(const TSettings& S) {
    auto const& calendar = S.Calendar;
    // The setting's position in Methods is the item's index: UmmAlQura gives 1.
    cbxMethod->setCurrentIndex(int(
        std::find(std::begin(Methods), std::end(Methods), calendar.Method) - std::begin(Methods)));
    cbxSighting->setCurrentIndex(
        int(std::find(std::begin(Sightings), std::end(Sightings), calendar.SightingQuestion) -
            std::begin(Sightings)));
    chkHolyDayReminders->setChecked(calendar.HolyDayReminders);
    chkFastingDays->setChecked(calendar.FastingDays);
    chkDayFromSunset->setChecked(calendar.DayFromSunset);
    // An empty Place stands for the zone's place. The radio is set here because setText does not
    // emit textEdited.
    edtPlace->setText(calendar.Place);
    (calendar.Place.isEmpty() ? rbZonePlace : rbTypedPlace)->setChecked(true);
    // Checking a radio that was already checked emits no toggled, so the problem line is refreshed
    // here in every case.
    PlaceEdited();
}

void TCalendarPrefsPage::ReadControls(TSettings& S) const {
    auto& calendar = S.Calendar;
    // With no item current (-1), the stored method stays as it was.
    if (auto const method = cbxMethod->currentIndex(); method >= 0 && method < 3)
        calendar.Method = Methods[method];
    if (auto const sighting = cbxSighting->currentIndex(); sighting >= 0 && sighting < 3)
        calendar.SightingQuestion = Sightings[sighting];
    calendar.HolyDayReminders = chkHolyDayReminders->isChecked();
    calendar.FastingDays = chkFastingDays->isChecked();
    calendar.DayFromSunset = chkDayFromSunset->isChecked();
    // The zone place is written as an empty string, which LoadControls reads back as the zone
    // radio. Typed text that is only blanks is stored the same way.
    calendar.Place = rbTypedPlace->isChecked() ? edtPlace->text().trimmed() : QString();
}

// The zone place always passes. A typed one is parsed into a throwaway TPlace; only the verdict
// and Problem count.
bool TCalendarPrefsPage::Acceptable(QString& Problem) const {
    if (!rbTypedPlace->isChecked())
        return true;
    TPlace place;
    return ParsePlace(edtPlace->text(), place, Problem);
}

void TCalendarPrefsPage::PlaceEdited() {
    QString problem;
    // An acceptable place empties the line, so a problem never outlives its cause.
    lblPlaceProblem->setText(Acceptable(problem) ? QString() : problem);
}

void TCalendarPrefsPage::changeEvent(QEvent* Event) {
    // The texts are rebuilt before the base class sees the event.
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TPrefsPage::changeEvent(Event);
}
