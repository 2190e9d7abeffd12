/*
 * Reads the running system's family from a version record. The record comes from a replaceable
 * function, and when none is set it is a default record whose PlatformId of -1 gives osUnknown.
 */
#include "platform/OsFamily.h"

#include <utility>

namespace {
std::function<TOsVersionInfo()>& Source() {
    static std::function<TOsVersionInfo()> source;
    return source;
}
} // namespace

TOSKind OsFamilyOf(const TOsVersionInfo& Info) {
    switch (Info.PlatformId) {
    case OsPlatformWin32s:
        return osWin32s;
    case OsPlatformWin32Windows:
        // The 95 family splits on the minor version alone: 4.0 gives osWin95, and 4.10 gives
        // osWin98.
        return Info.MinorVersion != 0 ? osWin98 : osWin95;
    case OsPlatformWin32NT:
        switch (Info.MajorVersion) {
        case 3:
            return osWinNT35;
        case 4:
            return osWinNT4;
        case 5:
            return osWin2000;
        default:
            return osUnknown;
        }
    default:
        return osUnknown;
    }
}

TOsVersionInfo CurrentOsVersion() {
    auto const& source = Source();
    return source ? source() : TOsVersionInfo{};
}

TOSKind QueryOsFamily() {
    return OsFamilyOf(CurrentOsVersion());
}

// Set during static initialization, so a source set later leaves it unchanged until a test assigns
// it.
TOSKind OSKind = QueryOsFamily();

void SetOsVersionSource(std::function<TOsVersionInfo()> Source) {
    ::Source() = std::move(Source);
}
