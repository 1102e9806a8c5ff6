#pragma once

#include <string>

// Scrambles a text: DES over its UTF-16 bytes, as Base64. DES keeps nothing secret.
namespace rz::StringUtil {

std::string Crypt(std::string_view text);
// Throws an Error for a text that Crypt did not make.
std::string Decrypt(std::string_view text);

} // namespace rz::StringUtil
