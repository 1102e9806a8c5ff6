/*
 * Encrypts text to Base64 and decrypts it again, both ways through one cipher built from the
 * password and two configured texts, so changing either setting makes existing files
 * undecipherable.
 */
#include "data/files/AES.h"

#include "platform/core/Error.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"
#include "platform/device/Configuration.h"

namespace rz::AES {
namespace {

constexpr ConfigText SaltKey{"dataFiles.salt", "Sw1tch3s&Sp0kes!"};
constexpr ConfigText VIKey{"dataFiles.vector", "3Wh33l~M0t10n#64"};
constexpr int KeyLength = 128;
constexpr int iterations = 1000;

Crypto::Cipher CipherFor(std::string_view password) {
    // Pbkdf2 is asked for bytes while KeyLength counts bits: 128 / 8 = 16.
    return {Crypto::Cipher::Kind::AesCbc,
            Crypto::Pbkdf2(password, Configuration().Get(SaltKey), iterations, KeyLength / 8),
            Configuration().Get(VIKey), Crypto::Cipher::Padding::Zeros};
}

} // namespace

std::string Encrypt(std::string_view value, std::string_view password) {
    return Crypto::ToBase64(CipherFor(password).Encrypt(value));
}

std::string Decrypt(std::string_view value, std::string_view password) {
    const auto bytes = Crypto::FromBase64(value);
    if (!bytes) throw Error("The encrypted text is not Base64");
    std::string text = CipherFor(password).Decrypt(*bytes);
    // Zero padding leaves NULs behind the text: "abc" comes back as 16 bytes, its last other
    // character is at 2, so erase(3) keeps "abc". With NULs alone, npos + 1 wraps to 0 and
    // everything goes.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

} // namespace rz::AES
