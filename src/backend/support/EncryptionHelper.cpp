/*
 * Encrypts a text as UTF-16 bytes with AES-CBC and writes the result as Base64; Decrypt takes the
 * same steps backwards. Both rebuild the cipher from the configured password and salt, so a change
 * to these, the iterations or the lengths makes earlier lines unreadable.
 */
#include "backend/support/EncryptionHelper.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"
#include "platform/device/Configuration.h"

namespace rz::EncryptionHelper {
namespace {

constexpr ConfigText password{"support.password", "hops"};
constexpr ConfigText salt{"support.salt", "Low and slow!"};
constexpr int iterations = 1000;
constexpr size_t keyLength = 32;
constexpr size_t vectorLength = 16;

Crypto::Cipher ReportCipher() {
    const std::string derived =
        Crypto::Pbkdf2(Configuration().Get(password), Configuration().Get(salt), iterations, keyLength + vectorLength);
    // One derivation yields 48 bytes: the first 32 are the key, the other 16 the initial vector.
    return {Crypto::Cipher::Kind::AesCbc, derived.substr(0, keyLength), derived.substr(keyLength)};
}

} // namespace

std::string Encrypt(std::string_view clearText) {
    std::string bytes;
    for (const char16_t unit : Text::ToUtf16(clearText)) {
        // Low byte first, whatever the machine's own order: U+20AC becomes AC 20.
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    }
    return Crypto::ToBase64(ReportCipher().Encrypt(bytes));
}

std::string Decrypt(std::string_view cipherText) {
    const auto encrypted = Crypto::FromBase64(cipherText);
    if (!encrypted) throw Error("The encrypted text is not Base64");
    const std::string bytes = ReportCipher().Decrypt(*encrypted);
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The casts to unsigned char keep a byte such as AC from being sign-extended, which would
        // set the upper bits: AC | 20 << 8 gives 20AC.
        units +=
            static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    return Text::FromUtf16(units);
}

} // namespace rz::EncryptionHelper
