#pragma once

#include <fmt/core.h>

#include <array>
#include <span>
#include <string>

#include "platform/core/Event.h"

namespace rz {

// The texts of all "Languages/*.xml", each entry in every language:
//   <Text en="LEVEL {0}" ru="УРОВЕНЬ {0}" .../>      its key is the English text
//   <Text key="upload_data_fail" en="..." .../>
// Where two files have a key, the first holds. Main thread only.
namespace Translation {

inline constexpr std::array<std::string_view, 7> Codes{"en", "ru", "es", "de", "ar", "fr", "uk"};

// One of the Codes.
std::string_view Language();
// Whether the current language reads from the right, so that the interface is laid out mirrored.
bool RightToLeft();
// Labels follow at once, and the next run starts in it. Throws for an unknown code.
void SetLanguage(std::string_view code);
Event<>& Changed();
// Counts the changes of language, from 1.
unsigned Version();

bool Has(std::string_view key, std::string_view code);
// The text in the current language, or else in English, or else the key itself; {0}, {1} ... are the arguments.
std::string Format(std::string_view key, std::span<const std::string> arguments);

} // namespace Translation

template <class... Args>
std::string Translate(std::string_view key, const Args&... args) {
    return Translation::Format(key, std::array<std::string, sizeof...(Args)>{fmt::format("{}", args)...});
}

} // namespace rz
