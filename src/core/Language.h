#pragma once

#include "core/LanguageSettings.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The languages the program speaks besides its English source texts, as
// built into it (":/i18n/moonleaf_<code>.qm"), in code order; a translation
// with no finished text yet does not count.
QStringList ShippedLanguages();

// The user's languages, as QLocale::system().uiLanguages() lists them
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), none where the messages' locale is
// C or POSIX: there, as gettext does, LANGUAGE is not read, so that
// `LC_ALL=C` gives the English texts that scripts rely on.
QStringList UserLanguages();

// The language of the texts: the settings' choice when it is shipped, else
// the first of the user's languages that is; "en" when none is, and then
// every text is the English source text.
QString ResolveLanguage(const TLanguageSettings& S,
                        const QStringList& UiLanguages = UserLanguages());

// Arabic, Persian and Urdu read from right to left.
bool IsRightToLeftLanguage(const QString& Language);

// The letters of a language of the Arabic script, which join into words:
// the Arabic alphabet, with Persian's and Urdu's own; empty for the others.
QString JoinedLettersOf(const QString& Language);

// The language of a code without its region, script or encoding: "ar_SA" → "ar".
QString LanguagePart(const QString& Code);
// The locale whose customs the language follows: the country named with it
// ("ar_MA" keeps Morocco's digits); else the system's own where it speaks
// that language; else the language's principal one.
QLocale LanguageLocale(const QString& Language, const QLocale& System = QLocale::system());

// The digits a language writes: Arabic of Saudi Arabia, Egypt and the other
// Mashriq countries Arabic-Indic, of the Maghreb and the Emirates Western;
// Persian and Urdu extended Arabic-Indic; every other language Western.
TDigits DefaultDigits(const QLocale& Locale);
// The first day of the week (1 = Sunday): Sunday in English, as today; else
// the locale's.
int DefaultFirstDayOfWeek(const QLocale& Locale);
// The zero of a digit set.
QChar ZeroDigit(TDigits Digits);

// Makes S the language of every text from now on: installs the program's
// translation and Qt's own (qtbase_<code>.qm from Qt's translations folder)
// in place of those installed before, and sets the text style (digits,
// first day of the week, direction). Widgets then receive
// QEvent::LanguageChange. Returns the language in force.
QString ApplyLanguage(const TLanguageSettings& S, const QStringList& UiLanguages = UserLanguages(),
                      const QLocale& System = QLocale::system());
// What the last ApplyLanguage put in force; "en" before any.
QString LanguageInForce();

// A locale that writes numbers in the digits in force, for the controls
// that format their own (spin boxes): Western digits with the C locale.
QLocale DigitsLocale();

// A language's name in that language ("العربية", "Türkçe").
QString NativeLanguageName(const QString& Language);
