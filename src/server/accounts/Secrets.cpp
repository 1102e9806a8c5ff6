/*
 * Makes the tokens and hashes that Accounts stores, and checks passwords against them. Tokens are
 * long and random, so a fast hash without salt is enough and can be looked up by equality.
 */
#include "server/accounts/Secrets.h"

#include "platform/core/Text.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"

namespace rz::server::Secrets {
namespace {

// The scheme's name comes first, so that a later one can stand beside it.
std::string WithSalt(std::string_view password, std::string_view salt) {
    return "scrypt$" + std::string(salt) + "$" + Crypto::ToHex(Crypto::Scrypt(password, salt));
}

} // namespace

std::string NewToken() {
    return Crypto::ToHex(Crypto::RandomBytes(32));
}

std::string HashToken(std::string_view token) {
    return Crypto::ToHex(Crypto::Sha256(token));
}

std::string HashPassword(std::string_view password) {
    return WithSalt(password, Crypto::ToHex(Crypto::RandomBytes(16)));
}

bool PasswordMatches(std::string_view password, std::string_view hash) {
    // The stored text is scheme, salt and key. The password is hashed again with that salt, and
    // the whole texts are compared; one without three pieces never matches.
    const auto pieces = Text::Split(hash, '$');
    return pieces.size() == 3 && Crypto::ConstantTimeEquals(WithSalt(password, pieces[1]), hash);
}

} // namespace rz::server::Secrets
