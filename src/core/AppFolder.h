#pragma once

#include <QString>

// The folder of the running executable, ending in "/". Works before the
// application object exists (it then reads /proc/self/exe).
QString ProgramFolder();
// The running executable's file name without its folder.
QString ProgramFileName();
