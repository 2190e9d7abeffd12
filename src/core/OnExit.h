#pragma once

#include <utility>

// Runs an action on every way out of a scope, exceptions included.
template <typename F> class TOnExit {
public:
    explicit TOnExit(F Action) : FAction(std::move(Action)) {}
    ~TOnExit() { FAction(); }
    TOnExit(const TOnExit&) = delete;
    TOnExit& operator=(const TOnExit&) = delete;

private:
    F FAction;
};
