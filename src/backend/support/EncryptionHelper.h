#pragma once

#include <string>

// The cipher of the line in a support mail that gives the player's balance. Equal texts give equal lines.
namespace rz::EncryptionHelper {

std::string Encrypt(std::string_view clearText);
// Throws an Error for a text that Encrypt did not make.
std::string Decrypt(std::string_view cipherText);

} // namespace rz::EncryptionHelper
