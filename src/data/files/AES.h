#pragma once

#include <string>

// The cipher of the cached game-data files: AES-128 in CBC mode, with a key derived from the password, as Base64.
// Equal texts give equal results, which is how a file is known to be up to date.
namespace rz::AES {

std::string Encrypt(std::string_view value, std::string_view password);
// Throws an Error for a text that is not Base64 of whole blocks.
std::string Decrypt(std::string_view value, std::string_view password);

} // namespace rz::AES
