#include "settings/TLanguagePrefsPage.h"

#include "core/DateTexts.h"
#include "core/Language.h"
#include "platform/DesignFonts.h"
#include "widgets/FormKit.h"
#include "widgets/TK9VAccessible.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>

namespace {

constexpr int PageMargin = 12;
constexpr int RowSpacing = 10;

// The item whose data is Value, else the first ("as the language has it").
void SelectData(QComboBox* Box, const QVariant& Value) {
    auto const index = Box->findData(Value);
    Box->setCurrentIndex(index >= 0 ? index : 0);
}

QLabel* PageLabel(QWidget* Parent, const QString& Name) {
    auto* label = new QLabel(Parent);
    label->setObjectName(Name);
    label->setTextFormat(Qt::PlainText);
    SetColors(label, Qt::black, Qt::white);
    return label;
}

QComboBox* PageList(QWidget* Parent, const QString& Name) {
    auto* box = new QComboBox(Parent);
    box->setObjectName(Name);
    box->setEditable(false);
    box->setFont(PixelFont(VerdanaFamily, EightPointPixels));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

} // namespace

TLanguagePrefsPage::TLanguagePrefsPage(QWidget* Parent) : TPrefsPage(Parent) {
    setObjectName(QStringLiteral("LanguagePage"));
    SetFill(this, Qt::black);
    CreateControls();
    RetranslateUi();
}

void TLanguagePrefsPage::CreateControls() {
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);
    layout->setVerticalSpacing(RowSpacing);
    layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    lblLanguage = PageLabel(this, QStringLiteral("lblLanguage"));
    cbxLanguage = PageList(this, QStringLiteral("cbxLanguage"));
    layout->addRow(lblLanguage, cbxLanguage);
    lblDigits = PageLabel(this, QStringLiteral("lblDigits"));
    cbxDigits = PageList(this, QStringLiteral("cbxDigits"));
    layout->addRow(lblDigits, cbxDigits);
    lblFirstDay = PageLabel(this, QStringLiteral("lblFirstDay"));
    cbxFirstDay = PageList(this, QStringLiteral("cbxFirstDay"));
    layout->addRow(lblFirstDay, cbxFirstDay);
    // A label's Alt+letter leads to its list; without a buddy the label
    // would show its "&" instead.
    lblLanguage->setBuddy(cbxLanguage);
    lblDigits->setBuddy(cbxDigits);
    lblFirstDay->setBuddy(cbxFirstDay);
}

void TLanguagePrefsPage::RetranslateUi() {
    lblLanguage->setText(tr("&Language"));
    lblDigits->setText(tr("&Digits"));
    lblFirstDay->setText(tr("First day of the &week"));
    NameAfter(cbxLanguage, lblLanguage->text());
    NameAfter(cbxDigits, lblDigits->text());
    NameAfter(cbxFirstDay, lblFirstDay->text());

    // Refilled keeping the choice: the texts follow the language in force.
    auto const language = cbxLanguage->currentData();
    auto const digits = cbxDigits->currentData();
    auto const firstDay = cbxFirstDay->currentData();
    cbxLanguage->clear();
    //: The language of the user's desktop.
    cbxLanguage->addItem(tr("System"), QString());
    // Each language in its own name, so that a user who cannot read the
    // language in force still finds theirs; English too, for a way back.
    cbxLanguage->addItem(QStringLiteral("English"), QStringLiteral("en"));
    for (auto const& code : ShippedLanguages())
        cbxLanguage->addItem(NativeLanguageName(code), code);
    cbxDigits->clear();
    cbxDigits->addItem(tr("As the language has it"), int(TDigits::AsLanguage));
    cbxDigits->addItem(tr("Western (0-9)"), int(TDigits::Western));
    //: The digits ٠ ١ ٢ ٣ ٤ ٥ ٦ ٧ ٨ ٩ of Arabic.
    cbxDigits->addItem(tr("Arabic-Indic (%1-%2)").arg(QChar(0x0660)).arg(QChar(0x0669)),
                       int(TDigits::ArabicIndic));
    //: The digits ۰ ۱ ۲ ۳ ۴ ۵ ۶ ۷ ۸ ۹ of Persian and Urdu.
    cbxDigits->addItem(tr("Extended Arabic-Indic (%1-%2)").arg(QChar(0x06F0)).arg(QChar(0x06F9)),
                       int(TDigits::Extended));
    cbxFirstDay->clear();
    cbxFirstDay->addItem(tr("As the language has it"), 0);
    for (int weekday : {7, 1, 2}) // Saturday, Sunday, Monday
        cbxFirstDay->addItem(WeekdayText(weekday), weekday);
    if (language.isValid()) {
        SelectData(cbxLanguage, language);
        SelectData(cbxDigits, digits);
        SelectData(cbxFirstDay, firstDay);
    }
}

QString TLanguagePrefsPage::Title() const {
    return tr("Language");
}

void TLanguagePrefsPage::LoadControls(const TSettings& S) {
    // A regional code the file may hold ("ar_SA") shows as its language.
    SelectData(cbxLanguage, LanguagePart(S.Language.Language));
    SelectData(cbxDigits, int(S.Language.Digits));
    SelectData(cbxFirstDay, S.Language.FirstDayOfWeek);
}

void TLanguagePrefsPage::ReadControls(TSettings& S) const {
    // Left as it is, the file's regional code stays as written.
    if (auto const chosen = cbxLanguage->currentData().toString();
        chosen != LanguagePart(S.Language.Language))
        S.Language.Language = chosen;
    S.Language.Digits = static_cast<TDigits>(cbxDigits->currentData().toInt());
    S.Language.FirstDayOfWeek = cbxFirstDay->currentData().toInt();
}

void TLanguagePrefsPage::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TPrefsPage::changeEvent(Event);
}
