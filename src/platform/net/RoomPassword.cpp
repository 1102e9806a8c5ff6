#include "platform/net/RoomPassword.h"

#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"

namespace rz::RoomPassword {
namespace {

std::string_view SaltOf(std::string_view lock) {
    return lock.substr(0, lock.find('$'));
}

std::string LockOf(std::string_view key, std::string_view salt) {
    return std::string(salt) + '$' + Crypto::ToHex(Crypto::Sha256(key));
}

} // namespace

std::string MakeLock(std::string_view password) {
    if (password.empty()) return {};
    const std::string salt = Crypto::ToHex(Crypto::RandomBytes(16));
    return LockOf(Crypto::Scrypt(password, salt), salt);
}

std::string KeyFor(std::string_view password, std::string_view lock) {
    return Crypto::Scrypt(password, SaltOf(lock));
}

bool Opens(std::string_view key, std::string_view lock) {
    return lock.empty() || Crypto::ConstantTimeEquals(LockOf(key, SaltOf(lock)), lock);
}

} // namespace rz::RoomPassword
