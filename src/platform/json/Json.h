#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/OrderedMap.h"

namespace rz {

// A JSON value whose shape is not a record: a request body, a reply read by key. Objects keep their order.
//   Json body = Json::Object{{"Page", 2}, {"Name", name}};
//   if (auto gold = reply["Gold"].Integer()) ...
class Json {
public:
    using Array = std::vector<Json>;
    using Object = OrderedMap<Json>;
    using Value = std::variant<std::nullptr_t, bool, std::int64_t, float, double, std::string, Array, Object>;

    enum class Encoding {
        Utf8,
        // Every character outside printable ASCII is written as \uXXXX.
        Escaped,
    };

    static constexpr int MaxDepth = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> Flag>
    Json(Flag flag) : _value(flag) {}
    template <class Number>
        requires(std::integral<Number> && !std::same_as<Number, bool>) || std::is_enum_v<Number>
    Json(Number number) : _value(static_cast<std::int64_t>(number)) {}
    Json(float number) : _value(number) {}
    Json(double number) : _value(number) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(Array items) : _value(std::move(items)) {}
    Json(Object members) : _value(std::move(members)) {}
    template <class T>
    Json(const std::optional<T>& optional) : Json(optional ? Json(*optional) : Json()) {}

    // A blank text is null. Throws an Error for a malformed one, or one nested deeper than MaxDepth.
    static Json Parse(std::string_view text);
    // Compact. A float takes the shortest form that reads back the same, and a whole one keeps ".0".
    std::string Write(Encoding encoding = Encoding::Utf8) const;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_value); }
    // These convert where nothing is lost ("12" is an integer, 12 is a text), and give none otherwise.
    std::optional<bool> Flag() const;
    std::optional<std::int64_t> Integer() const;
    std::optional<double> Number() const;
    std::optional<std::string> Text() const;

    const Array* Items() const { return std::get_if<Array>(&_value); }
    Array* Items() { return std::get_if<Array>(&_value); }
    const Object* Members() const { return std::get_if<Object>(&_value); }
    Object* Members() { return std::get_if<Object>(&_value); }
    // Null when this is no object or lacks the key.
    const Json& operator[](std::string_view key) const;

    const Value& Variant() const { return _value; }
    bool operator==(const Json& other) const;

private:
    Value _value;
};

} // namespace rz
