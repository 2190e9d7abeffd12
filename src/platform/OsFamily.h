#pragma once

#include <functional>

// The operating-system families the program tells apart. The values keep
// their order: stored and compared as numbers elsewhere.
enum TOSKind { osWin32s, osWin95, osWin98, osWinNT35, osWinNT4, osWin2000, osUnknown };

// The version record the family is read from.
struct TOsVersionInfo {
    int PlatformId = -1; // one of the OsPlatform values; anything else is no known family
    int MajorVersion = 0;
    int MinorVersion = 0;
};

constexpr int OsPlatformWin32s = 0;
constexpr int OsPlatformWin32Windows = 1; // the Windows 95 family
constexpr int OsPlatformWin32NT = 2;

// The family of a version record.
TOSKind OsFamilyOf(const TOsVersionInfo& Info);

// The running system's version record; on Linux a record of no known family.
TOsVersionInfo CurrentOsVersion();
// The running system's family: osUnknown on Linux unless a test says otherwise.
TOSKind QueryOsFamily();

// Tests replace the version record; an empty function restores the system's.
void SetOsVersionSource(std::function<TOsVersionInfo()> Source);

// The running system's family, computed once before any window exists; tests
// may assign another family.
extern TOSKind OSKind;
