#include "engine/EngineMessages.h"

#include <utility>

namespace {
TEngineMessageHandler& CurrentHandler() {
    static TEngineMessageHandler handler;
    return handler;
}
} // namespace

TEngineMessageHandler SetEngineMessageHandler(TEngineMessageHandler Handler) {
    return std::exchange(CurrentHandler(), std::move(Handler));
}

void ShowEngineMessage(const std::string& Text) {
    // Copied first: a handler may install another one while it runs.
    auto const handler = CurrentHandler();
    if (handler)
        handler(Text);
}
