#pragma once

#include "core/LanguageSettings.h"
#include "core/SettingsFile.h"
#include "engine/HijriCalendar.h"

#include <QApplication>
#include <functional>

// The application object: it reports every exception that escapes an event
// handler through one handler and goes on with the next event.
class TMoonleafApplication : public QApplication {
    Q_OBJECT
public:
    TMoonleafApplication(int& argc, char** argv);

    bool notify(QObject* Receiver, QEvent* Event) override;

protected:
    // The session's end (the session manager's "die") and quit() arrive as
    // a Quit event, whose handling closes every window first: the main
    // window's close only hides it when the tray keeps the program, so the
    // program would stay, and the news window's close saves the settings.
    // It ends the program as Exit does instead.
    bool event(QEvent* Event) override;

public:
    using TExceptionHandler = std::function<void(const QString& Message)>;
    // The program's error report; with none set, messages go to stderr.
    static void SetExceptionHandler(TExceptionHandler Handler);
    static void ReportException(const QString& Message);
};

// Ends the program: every running event loop, nested ones included, stops
// after the current message, and a message loop that has not started yet
// never starts. Unlike QCoreApplication::quit() it closes no window, so no
// close handler runs (and saves) on the way out.
void TerminateApplication();
// Whether TerminateApplication was called since the program started.
bool ApplicationTerminated();

// Whether this start asks for the main window whatever the settings say:
// the applications menu starts the program with --show; the start at login
// (the start-up entry) does not, and keeps the hidden start.
bool ShowRequestedAtStart();
void SetShowRequestedAtStart(bool Value);
// The argument that asks for it.
inline constexpr char ShowArgument[] = "--show";

// The calendar in force: the settings record's method, correction and
// announced month starts at the moment of the call.
THijriCalendar CalendarInForce();
// The calendar a settings record asks for.
THijriCalendar CalendarOf(const TSettings& S);
// A refusal of the engine ("INPUT RANGE ERROR!", "OFFSET RANGE ERROR. ...")
// as the plain message box titled "Moonleaf" that the engine's range
// messages have always been; nothing for Converted.
void ShowConversionRefusal(TConversionStatus Status);

// Puts the language preferences in force for the whole program: the
// translations, digits and week (ApplyLanguage), the direction every window
// is laid out in, and the stand-in fonts of the language's script. Every
// window retranslates and mirrors itself on the change. Does nothing when
// S asks for what is in force already.
void ApplyInterfaceLanguage(const TLanguageSettings& S);

// The windows of the program: the message dialog, the main window, the news
// window (hidden), the About dialog, the Hijri month dialog, the wait window
// and the preferences dialog; and their release.
void CreateForms();
void DestroyForms();
// The same in steps, as the program starts: the message dialog and the main
// window before the first paint; the news window and the four dialogs after
// it, or when a command first needs them. Each does nothing once done.
void CreateMainForms();
void CreateNewsForm();
void CreateDialogs();

// The whole program: single-instance guard, windows in their order, message
// loop, clean-up. Returns the exit code.
int RunMoonleaf(int argc, char** argv);
