#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace rz {

// What the engine and the game throw. The message says what failed and why, and names the file if there is one.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

void LogException(const std::exception& exception);

// Runs a callback so that an exception is logged and ends that callback only. False if it threw.
template <class Callback>
bool Guard(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (const std::exception& exception) {
        LogException(exception);
        return false;
    }
}

} // namespace rz
