#include "core/Language.h"

#include "core/DateTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace {

const QString TranslationsFolder = QStringLiteral(":/i18n");
const QString English = QStringLiteral("en");

QString InForce = English;
std::unique_ptr<QTranslator> OwnTranslator;
std::unique_ptr<QTranslator> QtTranslator;

void Uninstall(std::unique_ptr<QTranslator>& Translator) {
    if (Translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(Translator.get());
    Translator.reset();
}

std::unique_ptr<QTranslator> Load(const QString& File, const QString& Folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(File, Folder))
        return nullptr;
    return translator;
}

// A language whose translation has no finished text yet is not offered:
// its users would get English under another language's digits and week.
bool Finished(const QString& File) {
    auto const translator = Load(File, TranslationsFolder);
    return translator && !translator->isEmpty();
}

} // namespace

// "ar_SA", "ar-SA" and "ar" all speak "ar".
QString LanguagePart(const QString& Code) {
    // A plain search: a regular expression here is compiled anew at every
    // start, and its compiler's code paged in, for four characters.
    auto const end = std::find_if(Code.cbegin(), Code.cend(), [](QChar C) {
        return C == u'-' || C == u'_' || C == u'.' || C == u'@';
    });
    return Code.first(end - Code.cbegin()).toLower();
}

QStringList ShippedLanguages() {
    static QStringList const languages = [] {
        QStringList found;
        auto const files =
            QDir(TranslationsFolder)
                .entryList({QStringLiteral("moonleaf_*.qm")}, QDir::Files, QDir::Name);
        for (auto const& file : files)
            if (Finished(file))
                found.append(file.mid(9, file.size() - 9 - 3));
        return found;
    }();
    return languages;
}

namespace {

// Whether ShippedLanguages() holds Language, asked of its own file alone: a
// start in English or in a language we do not have reads no translation.
bool IsShipped(const QString& Language) {
    auto const file = QStringLiteral("moonleaf_") + Language + QStringLiteral(".qm");
    return !Language.isEmpty() && !Language.contains(u'/') &&
           QFileInfo::exists(TranslationsFolder + u'/' + file) && Finished(file);
}

} // namespace

QStringList UserLanguages() {
    // The messages' locale as the C library settles it: the first of these
    // that is set; none at all is the C locale.
    QByteArray messages;
    for (auto const* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(name);
        if (!messages.isEmpty())
            break;
    }
    if (messages.isEmpty() || messages == "C" || messages == "POSIX")
        return {};
    return QLocale::system().uiLanguages();
}

QString ResolveLanguage(const TLanguageSettings& S, const QStringList& UiLanguages) {
    auto const chosen = LanguagePart(S.Language);
    if (chosen == English || IsShipped(chosen))
        return chosen;
    for (auto const& language : UiLanguages) {
        auto const part = LanguagePart(language);
        // The first language the user named that we have; English counts,
        // and one we do not have is passed over for the next.
        if (part == English || IsShipped(part))
            return part;
    }
    return English;
}

bool IsRightToLeftLanguage(const QString& Language) {
    auto const part = LanguagePart(Language);
    return part == QLatin1String("ar") || part == QLatin1String("fa") ||
           part == QLatin1String("ur");
}

QString JoinedLettersOf(const QString& Language) {
    static const QString arabic = QStringLiteral("ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىي");
    static const QString persian = QStringLiteral("پچژکگی");
    static const QString urdu = QStringLiteral("ٹڈڑںھہۂۃےۓ");
    auto const part = LanguagePart(Language);
    if (part == QLatin1String("ar"))
        return arabic;
    if (part == QLatin1String("fa"))
        return arabic + persian;
    if (part == QLatin1String("ur"))
        return arabic + persian + urdu;
    return {};
}

QLocale LanguageLocale(const QString& Language, const QLocale& System) {
    // A country the settings name with the language ("ar_MA") keeps its
    // customs, whatever the system's country.
    if (Language.contains(u'_') || Language.contains(u'-')) {
        QLocale const named(Language);
        if (named.language() == QLocale(LanguagePart(Language)).language() &&
            named.territory() != QLocale::AnyTerritory)
            return named;
    }
    // The language's most likely country (Egypt for Arabic), not the
    // "world" variant a bare code may give, which keeps no country's customs.
    QLocale const own(QLocale(LanguagePart(Language)).language(), QLocale::AnyTerritory);
    // By name: the system locale object answers from the C library's
    // settings (LC_TIME), which need not be the language's at all.
    QLocale const system(System.name());
    if (system.language() == own.language())
        return system;
    return own;
}

TDigits DefaultDigits(const QLocale& Locale) {
    switch (Locale.language()) {
    case QLocale::Persian:
    case QLocale::Urdu:
        return TDigits::Extended;
    case QLocale::Arabic:
        switch (Locale.territory()) {
        case QLocale::Morocco:
        case QLocale::Algeria:
        case QLocale::Tunisia:
        case QLocale::Libya:
        case QLocale::Mauritania:
        case QLocale::WesternSahara:
        case QLocale::UnitedArabEmirates:
            return TDigits::Western;
        default:
            return TDigits::ArabicIndic;
        }
    default:
        return TDigits::Western;
    }
}

int DefaultFirstDayOfWeek(const QLocale& Locale) {
    if (Locale.language() == QLocale::English || Locale.language() == QLocale::C)
        return 1;
    return static_cast<int>(Locale.firstDayOfWeek()) % 7 + 1; // Qt: Monday = 1 .. Sunday = 7
}

QChar ZeroDigit(TDigits Digits) {
    switch (Digits) {
    case TDigits::ArabicIndic:
        return QChar(0x0660);
    case TDigits::Extended:
        return QChar(0x06F0);
    default:
        return QLatin1Char('0');
    }
}

QString ApplyLanguage(const TLanguageSettings& S, const QStringList& UiLanguages,
                      const QLocale& System) {
    auto const language = ResolveLanguage(S, UiLanguages);
    Uninstall(OwnTranslator);
    Uninstall(QtTranslator);
    if (language != English) {
        OwnTranslator = Load(QStringLiteral("moonleaf_") + language, TranslationsFolder);
        QtTranslator = Load(QStringLiteral("qtbase_") + language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // English, and a language whose translation did not load, keep today's
    // texts, digits and week whatever the system's locale says.
    auto const translated = OwnTranslator != nullptr;
    InForce = translated ? language : English;
    // The settings' own country, where they name one for the language in force.
    auto const locale =
        LanguageLocale(LanguagePart(S.Language) == InForce ? S.Language : InForce, System);
    TTextStyle style;
    auto const digits = S.Digits != TDigits::AsLanguage
                            ? S.Digits
                            : (translated ? DefaultDigits(locale) : TDigits::Western);
    style.Zero = ZeroDigit(digits);
    style.FirstDayOfWeek =
        S.FirstDayOfWeek != 0 ? S.FirstDayOfWeek : (translated ? DefaultFirstDayOfWeek(locale) : 1);
    style.RightToLeft = translated && IsRightToLeftLanguage(InForce);
    SetTextStyle(style);
    if (QCoreApplication::instance()) {
        if (QtTranslator)
            QCoreApplication::installTranslator(QtTranslator.get());
        if (OwnTranslator)
            QCoreApplication::installTranslator(OwnTranslator.get());
        else if (!QtTranslator) {
            // English: no translator tells the windows, yet the digits or
            // the week may have changed.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        }
    }
    return InForce;
}

QString LanguageInForce() {
    return InForce;
}

QLocale DigitsLocale() {
    QLocale locale = QLocale::c();
    if (TextStyle().Zero == ZeroDigit(TDigits::ArabicIndic))
        locale = QLocale(QLocale::Arabic, QLocale::Egypt);
    else if (TextStyle().Zero == ZeroDigit(TDigits::Extended))
        locale = QLocale(QLocale::Persian, QLocale::Iran);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString NativeLanguageName(const QString& Language) {
    auto name = QLocale(LanguagePart(Language)).nativeLanguageName();
    // CLDR writes some in lower case ("français"); a list of names is not a sentence.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}
