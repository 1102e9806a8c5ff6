/*
 * Trims, splits, replaces and changes the case of UTF-8 text byte by byte, and converts it to and
 * from UTF-32 and UTF-16. UTF-16 goes through UTF-32 both ways, so TakeCharacter and Encode alone
 * decide what becomes U+FFFD. Working on bytes does not cut a character apart at an ASCII
 * separator, because the bytes of a longer character are all 0x80 or above.
 */
#include "platform/core/Text.h"

#include <algorithm>

namespace rz::Text {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n";
constexpr char32_t replacement = 0xFFFD;

// Leaves bytes from 0x80 up as they are, whatever the locale.
char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The text must not be empty. At least the lead byte is removed, even when it is invalid, so the
// loop in Decode ends.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Bytes 0x80 to 0xC1 either continue a character or could only start an overlong one; those
    // above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return replacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead's payload bits. For C3 A9 one byte follows: 0xC3 & 0x1F is 3, and 3 << 6 |
    // 0x29 gives 0xE9.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence is not removed: it starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // A code below the shortest for its length was written with too many bytes.
    constexpr char32_t shortest[] = {0, 0x80, 0x800, 0x10000};
    return code >= shortest[following] && IsCharacter(code) ? code : replacement;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator, so "a,,b" gives three pieces and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // The text still starts with the word just added, so that word's size is what to skip.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(whiteSpace)));
    }
    return words;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty "from" would be found at 0 without end, so it changes nothing. Inserted text is not
    // searched again: "aaa" with "aa" to "b" gives "ba".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string Lower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!IsCharacter(code)) code = replacement;
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr char32_t lead[] = {0, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(lead[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t code : Decode(text)) {
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 becomes 0xD83D 0xDE00. Taking off 0x10000 does not touch the low ten bits,
            // so the second half can use the code itself.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::u32string characters;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // A surrogate without its partner is kept here, and Encode turns it into U+FFFD.
        if ((code & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00) {
            code = 0x10000 + ((code & 0x3FF) << 10 | (units[++i] & 0x3FF));
        }
        characters += code;
    }
    return Encode(characters);
}

bool IsPlainName(std::string_view id) {
    const auto allowed = [](char c) {
        c = LowerLetter(c);
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ' ';
    };
    const auto goodEnd = [](char c) { return c != '.' && c != ' '; };
    return !id.empty() && id.size() <= 128 && std::ranges::all_of(id, allowed) && goodEnd(id.front()) &&
           goodEnd(id.back()) && id.find("..") == std::string_view::npos;
}

} // namespace rz::Text
