#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Digests, key derivation and secrets. Results are raw bytes; see Encoding.h. Usable from any thread.
namespace rz::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

// With HMAC-SHA1.
std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, size_t length);

struct ScryptCost {
    std::uint64_t n = 1 << 14;
    std::uint64_t r = 8;
    std::uint64_t p = 1;
};
std::string Scrypt(std::string_view password, std::string_view salt, size_t length = 32, ScryptCost cost = {});

std::string RandomBytes(size_t count);
// Takes the same time wherever two secrets of one length differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

} // namespace rz::Crypto
