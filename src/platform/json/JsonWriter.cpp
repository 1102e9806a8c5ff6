/*
 * Writes a value as JSON text by visiting its variant with one functor that has an overload for
 * each alternative. Arrays and objects visit their elements with the same Writer, so everything is
 * appended to one string in a single pass. Keys take the same way as texts and are escaped alike.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Text.h"
#include "platform/json/Json.h"

namespace rz {
namespace {

struct Writer {
    Json::Encoding encoding;
    std::string out;

    void operator()(std::nullptr_t) { out += "null"; }
    void operator()(bool flag) { out += flag ? "true" : "false"; }
    void operator()(std::int64_t number) { out += fmt::format_int(number).c_str(); }

    // Keeps float and double apart, since the shortest form depends on the type: 0.1f gives 0.1,
    // but widened to double it would give 0.10000000149011612.
    void operator()(std::floating_point auto number) {
        if (!std::isfinite(number)) {
            // JSON has no such numbers; as texts they still read back.
            out += std::isnan(number) ? "\"NaN\"" : number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
            return;
        }
        const size_t start = out.size();
        fmt::format_to(std::back_inserter(out), "{}", number);
        // Searches this number's characters only, as `out` may hold an earlier dot. 2.0 is
        // formatted as "2" and becomes "2.0", so that it is not read back as an integer; 1e+20
        // stays as it is.
        if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
    }

    void operator()(const std::string& text) {
        out += '"';
        if (std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; })) {
            for (const char c : text) Character(c);
        } else if (encoding == Json::Encoding::Escaped) {
            for (const char16_t unit : Text::ToUtf16(text)) Character(unit);
        } else {
            for (const char32_t code : Text::Decode(text)) Character(code);
        }
        out += '"';
    }

    void operator()(const Json::Array& items) {
        out += '[';
        for (const Json& item : items) {
            if (&item != items.data()) out += ',';
            std::visit(*this, item.Variant());
        }
        out += ']';
    }

    void operator()(const Json::Object& members) {
        out += '{';
        const size_t start = out.size();
        for (const auto& [key, value] : members) {
            // Anything after the brace means that a member came before this one.
            if (out.size() != start) out += ',';
            (*this)(key);
            out += ':';
            std::visit(*this, value.Variant());
        }
        out += '}';
    }

    void Character(char32_t code) {
        switch (code) {
            case '"': out += "\\\""; return;
            case '\\': out += "\\\\"; return;
            case '\b': out += "\\b"; return;
            case '\f': out += "\\f"; return;
            case '\n': out += "\\n"; return;
            case '\r': out += "\\r"; return;
            case '\t': out += "\\t"; return;
            default: break;
        }
        if (code < 0x20 || (code > 0x7E && encoding == Json::Encoding::Escaped)) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(code));
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else {
            out += Text::Encode({&code, 1});
        }
    }
};

} // namespace

std::string Json::Write(Encoding encoding) const {
    Writer writer{encoding};
    std::visit(writer, _value);
    return std::move(writer.out);
}

} // namespace rz
