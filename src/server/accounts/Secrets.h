#pragma once

#include <string>
#include <string_view>

// Only hashes are ever stored. They are texts.
namespace rz::server::Secrets {

std::string NewToken();
std::string HashToken(std::string_view token);

// Salted, and slow on purpose.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, std::string_view hash);

} // namespace rz::server::Secrets
