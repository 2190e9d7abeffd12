#include "platform/Fonts.h"

#include <QFontDatabase>
#include <utility>

namespace {
std::function<QStringList()>& Source() {
    static std::function<QStringList()> source;
    return source;
}
} // namespace

QStringList InstalledFontFamilies() {
    auto const& source = Source();
    // Substitutions registered for missing fonts add no family here, so the
    // list tells what is really installed.
    return source ? source() : QFontDatabase::families();
}

void SetFontFamiliesSource(std::function<QStringList()> Source) {
    ::Source() = std::move(Source);
}
