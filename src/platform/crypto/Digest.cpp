/*
 * Wraps OpenSSL's digests, key derivation, random source and constant-time comparison. Each
 * function that produces bytes sizes its string first, lets OpenSSL fill it, and passes the result
 * code to Check, so a failure throws instead of returning an unfilled string.
 */
#include "platform/crypto/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/core/Error.h"
#include "platform/crypto/OpenSslBytes.h"

namespace rz::Crypto {
namespace {

// OpenSSL reports success as 1 and some failures as negative numbers, so a test for zero would not
// do.
void Check(int result, std::string_view what) {
    if (result != 1) throw Error("{} failed", what);
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr), EVP_MD_get0_name(kind));
    return digest;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, size_t length) {
    std::string key(length, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), In(salt), Length(salt), iterations,
                                 Length(key), Out(key)),
          "PBKDF2");
    return key;
}

std::string Scrypt(std::string_view password, std::string_view salt, size_t length, ScryptCost cost) {
    // 256 MiB, above which OpenSSL refuses the cost. Scrypt needs about 128 * r * n bytes: 16 MiB
    // for the default cost.
    constexpr std::uint64_t memoryLimit = 256 << 20;
    std::string key(length, '\0');
    Check(EVP_PBE_scrypt(password.data(), password.size(), In(salt), salt.size(), cost.n, cost.r, cost.p, memoryLimit,
                         Out(key), length),
          "scrypt");
    return key;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), Length(bytes)), "Drawing random bytes");
    return bytes;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // The sizes go first because the comparison reads that many bytes from both. A difference in
    // length therefore returns early.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace rz::Crypto
