/*
 * Encrypts and decrypts whole strings through OpenSSL, with the padding done here. Encrypt pads to
 * whole blocks before Transform, and Decrypt runs Transform first and then checks and removes the
 * padding. Transform picks the algorithm from the kind and key length, and makes a new context for
 * each call, so calls share no state.
 */
#include "platform/crypto/Cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/core/Error.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/OpenSslBytes.h"

namespace rz::Crypto {
namespace {

size_t BlockSize(Cipher::Kind kind) {
    return kind == Cipher::Kind::DesCbc ? 8 : 16;
}

const EVP_CIPHER* Algorithm(const Cipher& cipher) {
    const bool chained = cipher.kind == Cipher::Kind::AesCbc;
    if (cipher.kind == Cipher::Kind::DesCbc) {
        if (cipher.key.size() == 8) return EVP_des_ede3_cbc();
    } else {
        if (cipher.key.size() == 16) return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        if (cipher.key.size() == 24) return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        if (cipher.key.size() == 32) return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    }
    throw Error("A key of {} bytes does not fit the cipher", cipher.key.size());
}

// The blocks must be whole. With OpenSSL's own padding off, the update then writes all of the
// output, as long as the input, and no final call is needed.
std::string Transform(const Cipher& cipher, std::string_view blocks, bool encrypt) {
    const EVP_CIPHER* algorithm = Algorithm(cipher);
    // ECB has a vector length of 0, so its vector must be empty.
    if (Length(cipher.vector) != EVP_CIPHER_get_iv_length(algorithm)) {
        throw Error("A vector of {} bytes does not fit the cipher", cipher.vector.size());
    }
    // OpenSSL 3 keeps single DES in an optional module. Triple DES with one key three times is the same cipher.
    const std::string key = cipher.kind == Cipher::Kind::DesCbc ? cipher.key + cipher.key + cipher.key : cipher.key;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(blocks.size(), '\0');
    int written = 0;
    if (!EVP_CipherInit_ex(context.get(), algorithm, nullptr, In(key), In(cipher.vector), encrypt) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), Out(result), &written, In(blocks), Length(blocks))) {
        throw Error("The cipher failed");
    }
    return result;
}

} // namespace

std::string Cipher::Encrypt(std::string_view bytes) const {
    const size_t block = BlockSize(kind);
    // From 1 to a whole block: with AES, 20 bytes lack 12, and 16 bytes get 16 more. That way the
    // last byte is a count even when the input was already full.
    const size_t missing = block - bytes.size() % block;
    std::string padded(bytes);
    switch (padding) {
        case Padding::Pkcs7: padded.append(missing, static_cast<char>(missing)); break;
        case Padding::Iso10126: padded += RandomBytes(missing - 1) + static_cast<char>(missing); break;
        // The remainder turns a whole missing block into none.
        case Padding::Zeros: padded.append(missing % block, '\0'); break;
    }
    return Transform(*this, padded, true);
}

std::string Cipher::Decrypt(std::string_view bytes) const {
    const size_t block = BlockSize(kind);
    if (bytes.size() % block != 0) throw Error("The encrypted bytes are not whole blocks");
    std::string plain = Transform(*this, bytes, false);
    if (padding == Padding::Zeros) return plain;

    // Empty input gives 0 here and so throws, unless the padding is Zeros.
    const size_t added = plain.empty() ? 0 : static_cast<unsigned char>(plain.back());
    // The count must lie between 1 and the block size, which also keeps the resize below from
    // going under zero. Only Pkcs7 repeats the count in each added byte; the others of Iso10126
    // are random and cannot be compared.
    if (added == 0 || added > block ||
        (padding == Padding::Pkcs7 && !plain.ends_with(std::string(added, plain.back())))) {
        throw Error("The encrypted bytes are damaged, or were made with another key");
    }
    plain.resize(plain.size() - added);
    return plain;
}

} // namespace rz::Crypto
