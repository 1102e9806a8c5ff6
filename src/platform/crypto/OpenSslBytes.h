/*
 * Casts strings to the pointers and int lengths that OpenSSL takes, without copying. A string
 * given to Out must already have its full size.
 */
#pragma once

#include <string>
#include <string_view>

// Our bytes as OpenSSL takes them.
namespace rz::Crypto {

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

} // namespace rz::Crypto
