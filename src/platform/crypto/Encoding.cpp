/*
 * Converts bytes to Base64 and hex and back. Both Base64 directions shift their input into an
 * integer and take out groups of 6 or 8 bits as soon as enough are held.
 */
#include "platform/crypto/Encoding.h"

#include <charconv>

namespace rz::Crypto {
namespace {

// A digit's position is its value, for writing and reading alike.
constexpr std::string_view base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view hexDigits = "0123456789abcdef";

} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned held = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        // Bits already written drop off the top; only the lowest "bits" ones still count.
        held = held << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += base64Digits[held >> (bits - 6) & 63];
    }
    // Fills the last group with zeros on the right. "Ma" leaves the four bits 0001, which become
    // 000100, the digit E, for "TWE=".
    if (bits > 0) text += base64Digits[held << (6 - bits) & 63];
    // The negated size wraps around, and its remainder is the distance to the next multiple of 4:
    // 3 digits get one sign.
    text.append(-text.size() % 4, '=');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    if (digits.size() % 4 != 0) return {};
    // At most two signs come off. One left anywhere else is not a digit and fails below.
    for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();

    std::string bytes;
    unsigned held = 0;
    int bits = 0;
    for (const char digit : digits) {
        const size_t value = base64Digits.find(digit);
        if (value == std::string_view::npos) return {};
        held = held << 6 | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>(held >> bits);
        }
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += {hexDigits[byte >> 4], hexDigits[byte & 15]};
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return {};
    std::string bytes;
    for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
        unsigned char byte = 0;
        // Stopping before the end of the pair means that a character was no hex digit, as in "4g".
        // Both cases of letter are read.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return {};
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

} // namespace rz::Crypto
