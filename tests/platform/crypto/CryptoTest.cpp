/*
 * Checks digests, key derivation, ciphers and text encodings against known results, then checks
 * that encrypted or encoded data reads back and that malformed input is refused.
 */
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"

namespace rz::Crypto {

TEST(Crypto, MatchesThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Pbkdf2("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
    EXPECT_EQ(ToHex(Scrypt("password", "NaCl", 16, {1024, 8, 16})), "fd3c2ce8522a9d309bf979817bc61a3c");

    const Cipher aes{Cipher::Kind::AesEcb, *FromHex("000102030405060708090a0b0c0d0e0f"), "", Cipher::Padding::Zeros};
    EXPECT_EQ(ToHex(aes.Encrypt(*FromHex("00112233445566778899aabbccddeeff"))), "69c4e0d86a7b0430d8cdb78070b4c55a");
    const Cipher des{Cipher::Kind::DesCbc, *FromHex("0123456789ABCDEF"), *FromHex("1234567890abcdef")};
    // The text fills two 8-byte blocks, which are the 32 hex digits compared; what padding adds
    // after them is left out.
    EXPECT_EQ(ToHex(des.Encrypt("Now is the time ")).substr(0, 32), "e5c7cdde872bf27c43e934008c389c0f");
}

TEST(Crypto, PaddingComesOffAndBadInputIsRefused) {
    for (const auto padding : {Cipher::Padding::Pkcs7, Cipher::Padding::Iso10126}) {
        const Cipher cipher{Cipher::Kind::AesCbc, std::string(32, 'k'), std::string(16, 'v'), padding};
        // The lengths lie around the block size of 16. Lengths 0 and 16 gain a whole block of
        // padding, so that there is always some to remove.
        for (const size_t length : {0, 1, 15, 16, 17}) {
            EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(std::string(length, 'x'))), std::string(length, 'x'));
        }
        EXPECT_THROW(cipher.Decrypt(""), Error);
        EXPECT_THROW(cipher.Decrypt("short"), Error);
        // Sixteen characters encrypt to 32 bytes. Without the second half the last byte read is
        // 'x', 120, which is no possible padding length for a 16-byte block.
        EXPECT_THROW(cipher.Decrypt(cipher.Encrypt(std::string(16, 'x')).substr(0, 16)), Error);
    }
    // The extra parentheses keep the macro from splitting its arguments at the commas within the
    // braces.
    EXPECT_THROW((Cipher{Cipher::Kind::AesEcb, "short"}.Encrypt("x")), Error);
    EXPECT_THROW((Cipher{Cipher::Kind::AesCbc, std::string(16, 'k'), "short"}.Encrypt("x")), Error);
}

TEST(Crypto, EncodingsReadBackAndRefuseOtherText) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xff\xfe", "Zm9v//4="}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Wrong length, too much padding, a foreign character, and padding before the end.
    for (const char* text : {"Zg=", "Z===", "Z!==", "Zg==Zg=="}) EXPECT_FALSE(FromBase64(text)) << text;
    // An odd number of digits, a letter beyond f, and a sign that number parsers would accept.
    for (const char* text : {"abc", "0g", "-1"}) EXPECT_FALSE(FromHex(text)) << text;
}

} // namespace rz::Crypto
