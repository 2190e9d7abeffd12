#pragma once

#include <QString>

// The plain message boxes of the program: the toolkit's own, titled with the
// application's name, one OK button. Used where the program's message dialog
// does not fit: the engine's range messages and the second-copy notice.
void ShowMessage(const QString& Text);
void ShowInformation(const QString& Text);

inline constexpr char ApplicationTitle[] = "Moonleaf";
