/*
 * Converts the held value to what a caller asks for and gives none where that does not work. Flag
 * falls back on Integer, Integer on Number and Text on Write, so a change to one shows in those
 * that rest on it.
 */
#include "platform/json/Json.h"

#include <cmath>

#include "platform/core/Text.h"

namespace rz {

std::optional<bool> Json::Flag() const {
    if (const auto* flag = std::get_if<bool>(&_value)) return *flag;
    // A number counts as true unless it is 0, also when it is held as text: "0" gives false, "2"
    // true. 0.5 has no integer and gives none.
    if (const auto number = Integer()) return *number != 0;
    if (const auto* text = std::get_if<std::string>(&_value)) {
        if (Text::EqualsIgnoringCase(*text, "true")) return true;
        if (Text::EqualsIgnoringCase(*text, "false")) return false;
    }
    return {};
}

std::optional<std::int64_t> Json::Integer() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return *integer;
    if (const auto* text = std::get_if<std::string>(&_value)) return Text::ToNumber<std::int64_t>(*text);
    const auto number = Number();
    // NaN differs even from its own truncation and infinity exceeds the limit, so neither reaches
    // the cast. 3.0 gives 3, 3.5 none.
    if (!number || *number != std::trunc(*number) || std::abs(*number) > 0x1p53) return {};
    return static_cast<std::int64_t>(*number);
}

std::optional<double> Json::Number() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*integer);
    if (const auto* number = std::get_if<float>(&_value)) return *number;
    if (const auto* number = std::get_if<double>(&_value)) return *number;
    if (const auto* text = std::get_if<std::string>(&_value)) return Text::ToNumber<double>(*text);
    return {};
}

std::optional<std::string> Json::Text() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (IsNull() || Items() || Members()) return {};
    return Write();
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null outlives the call, so lookups can be chained through keys that are absent.
    static const Json null;
    const Json* member = Members() ? Members()->Find(key) : nullptr;
    return member ? *member : null;
}

bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

} // namespace rz
