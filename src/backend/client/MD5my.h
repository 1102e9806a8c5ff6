/*
 * Turns a text into its MD5 digest, written as hexadecimal, through the Crypto helpers.
 */
#pragma once

#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"

namespace rz::MD5my {

// 32 lower-case hexadecimal digits.
inline std::string Md5Sum(std::string_view strToEncrypt) {
    return Crypto::ToHex(Crypto::Md5(strToEncrypt));
}

} // namespace rz::MD5my
