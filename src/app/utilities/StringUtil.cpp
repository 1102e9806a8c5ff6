#include "app/utilities/StringUtil.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Encoding.h"
#include "platform/device/Configuration.h"

namespace rz::StringUtil {
namespace {

constexpr ConfigText cipherKey{"strings.key", "l0wR1der"};
constexpr ConfigText cipherVector{"strings.vector", cipherKey.fallback};

Crypto::Cipher Des() {
    return {Crypto::Cipher::Kind::DesCbc, Configuration().Get(cipherKey), Configuration().Get(cipherVector)};
}

} // namespace

std::string Crypt(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : Text::ToUtf16(text)) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return Crypto::ToBase64(Des().Encrypt(bytes));
}

std::string Decrypt(std::string_view text) {
    const auto encrypted = Crypto::FromBase64(text);
    if (!encrypted) throw Error("The scrambled text is not Base64");
    const std::string bytes = Des().Decrypt(*encrypted);
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>((bytes[i] & 255) | (bytes[i + 1] & 255) << 8);
    }
    return Text::FromUtf16(units);
}

} // namespace rz::StringUtil
