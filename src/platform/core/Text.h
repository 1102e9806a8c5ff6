#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8. Views that are returned point into the argument.
namespace rz::Text {

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
// Splits at white space and drops the empty pieces.
std::vector<std::string_view> Words(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// These three know ASCII letters only.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Bytes that are not valid UTF-8 read as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

// None unless the whole text is a number that fits.
template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

// Whether an id from outside may become a file name, a store key or a part of an asset address: 1 to 128
// ASCII letters, digits, spaces, '_', '-' and '.', with no dot or space at either end and no "..".
bool IsPlainName(std::string_view id);

} // namespace rz::Text
