#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

// Usable from any thread. An error line is a fault: it fails a test or a playtest that does not expect it.
namespace rz::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, const std::string&)>;

void Write(Level level, const std::string& line);
// Returns the sink that was replaced. A sink is called by one thread at a time.
Sink SetSink(Sink sink);
// The sink that a program starts with.
void Print(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace rz::Log
