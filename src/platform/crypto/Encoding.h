#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as text. Reading gives none for a text that is not in the form.
namespace rz::Crypto {

std::string ToBase64(std::string_view bytes);
// White space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

// In lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

} // namespace rz::Crypto
