#include "news/NewsWindow.h"

// A program or test that links the news library makes the window in-process.
INewsWindow* MakeNewsWindow(QString*) {
    return moonleaf_make_news_window();
}
