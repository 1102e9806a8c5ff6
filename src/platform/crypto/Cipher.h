#pragma once

#include <string>
#include <string_view>

namespace rz::Crypto {

// A block cipher with its key. AES takes 16, 24 or 32 bytes of key and DES 8; CBC takes a vector of one block.
// Throws an Error for a key or vector of another length, and for bytes that do not decrypt. Usable from any thread.
struct Cipher {
    enum class Kind { AesCbc, AesEcb, DesCbc };
    enum class Padding {
        Pkcs7,
        // Random bytes, of which the last gives their number.
        Iso10126,
        // Added only to a last block that is not full, and not taken off again.
        Zeros,
    };

    Kind kind;
    std::string key;
    std::string vector;
    Padding padding = Padding::Pkcs7;

    std::string Encrypt(std::string_view bytes) const;
    std::string Decrypt(std::string_view bytes) const;
};

} // namespace rz::Crypto
