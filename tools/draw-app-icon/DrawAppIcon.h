#pragma once

#include <QImage>
#include <array>

// The sizes the hicolor theme and the tray ask for, in pixels.
constexpr std::array<int, 8> AppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon, a calendar page with a crescent moon, drawn for one
// size: edges land on whole pixels, and details that would blur into a smudge
// at small sizes (the star, the shade under the header) are left out there.
QImage DrawAppIcon(int Size);
