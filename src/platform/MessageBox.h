#pragma once

#include <QString>
#include <functional>

// The plain message boxes of the program: the toolkit's own, titled with the
// application's name, one OK button. Used where the program's message dialog
// does not fit: the engine's range messages and the second-copy notice.
void ShowMessage(const QString& Text);
void ShowInformation(const QString& Text);

inline constexpr char ApplicationTitle[] = "Moonleaf";

// Tests see the text instead of a box; an empty function restores the box.
using TMessageBoxHook = std::function<void(const QString&)>;
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook Hook);
