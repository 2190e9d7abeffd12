#pragma once

#include <stdexcept>
#include <string>

// A date that a function refuses on purpose. Nothing catches it locally: it
// travels to the program-wide error handler, which shows its message.
class EDateTimeError : public std::runtime_error {
public:
    explicit EDateTimeError(const std::string& Message) : std::runtime_error(Message) {}
};
