#pragma once

#include <functional>

class QColor;
class QObject;
class QString;
class QWidget;
class TepScheme;

// What the program asks of the news window. The window and the news client
// behind it (Qt Network, and through it the proxy and Kerberos libraries)
// live in a module the program opens at the first news use, so none of it is
// mapped before the calendar's first paint. Only virtual calls cross from the
// program into the module: the program links no symbol of it.
class INewsWindow {
public:
    virtual ~INewsWindow() = default;

    virtual QWidget* Window() = 0;
    // The window's copy of the setting NewsOnStart.
    virtual void SetShowAtStartUp(bool Value) = 0;
    // Shows the window and updates it when the news server answers.
    virtual void ShowNewsAtStartUp() = 0;
    // Shows the window in front, as a news command does; updates it at once
    // when nothing has been fetched yet.
    virtual void ShowNews() = 0;
    virtual void SetHotTrackColor(const QColor& Color) = 0;
    virtual void SetScheme(TepScheme* Scheme) = 0;
    // Handler gets the current ShowAtStartUp when the check box changes or
    // the window closes, for the main window to store and save; it is
    // dropped when Context is destroyed.
    virtual void SetOnStartUpChange(QObject* Context,
                                    std::function<void(QObject*, bool)> Handler) = 0;
};

// Makes the news window, hidden. The program opens the news module for it
// (NewsModule.cpp); a program or test that links the news library makes it
// in-process (NewsWindowMaker.cpp). Null, with Error set, when the module
// cannot be opened.
INewsWindow* MakeNewsWindow(QString* Error);

// The module's one exported entry point, looked up by this name.
#define MOONLEAF_NEWS_WINDOW_MAKER "moonleaf_make_news_window"
extern "C" INewsWindow* moonleaf_make_news_window();
