#include "platform/Tray.h"

#include <QSystemTrayIcon>
#include <utility>

namespace {
std::function<bool()>& Source() {
    static std::function<bool()> source;
    return source;
}
} // namespace

bool SystemTrayAvailable() {
    auto const& source = Source();
    return source ? source() : QSystemTrayIcon::isSystemTrayAvailable();
}

void SetSystemTrayAvailableSource(std::function<bool()> NewSource) {
    Source() = std::move(NewSource);
}
