/*
 * Turns attribute text into typed values and keeps note of the attributes that were asked for.
 * Text is the way to the raw text and records the name; Parse converts what it returns, and Get
 * and Knots build on the two. RejectUnread compares that record with the markup, so it has to run
 * once the reading is done.
 */
#include "content/cars/Element.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/reflect/TypeOf.h"
#include "platform/reflect/ValueText.h"

namespace rz::content {

const std::string& Element::Text(std::string_view name) const {
    _read.emplace(name);
    return _markup.Require(name);
}

template <class T>
T Element::Parse(std::string_view text) const {
    T value{};
    try {
        ParseValue({&TypeOf<T>(), &value}, text);
    } catch (const Error& error) {
        // Thrown again through Fault, so that the message carries this element's origin.
        throw Fault(error.what());
    }
    return value;
}

template <class Point>
std::vector<Knot<Point>> Element::Knots(std::string_view name) const {
    std::vector<Knot<Point>> knots;
    for (std::string_view item : Text::Split(Text(name), ';')) {
        item = Text::Trim(item);
        // Doubles as the number of characters to cut: "1 2 !" loses its '!' and is then trimmed to
        // "1 2".
        const bool sharp = item.ends_with('!');
        knots.push_back({Parse<Point>(Text::Trim(item.substr(0, item.size() - sharp))), sharp});
    }
    if (knots.size() < 2) throw Fault(fmt::format("'{}' needs two points or more", name));
    return knots;
}

template <class T>
T Element::Get(std::string_view name) const {
    if constexpr (std::is_same_v<T, Graph>) {
        if (Text(name).find(';') == std::string::npos) return Get<float>(name);
        const auto knots = Knots<Vector2>(name);
        // Equal neighbours fail as well, so "0 1; 0 2" is refused.
        if (std::ranges::adjacent_find(knots, [](auto& a, auto& b) { return a.point.x >= b.point.x; }) != knots.end())
            throw Fault(fmt::format("The first numbers of '{}' must rise", name));
        return Graph(knots);
    } else {
        return Parse<T>(Text(name));
    }
}

void Element::RejectUnread() const {
    // Has leaves no mark, so an attribute that is only tested for still counts as unread.
    for (const Markup::Attribute& attribute : _markup.attributes) {
        if (!_read.contains(attribute.name))
            throw attribute.origin.Fault(fmt::format("<{}> has no use for '{}'", Tag(), attribute.name));
    }
}

// The template bodies are in this source, so a type needs a line here before others can link to
// it.
template bool Element::Get(std::string_view) const;
template int Element::Get(std::string_view) const;
template float Element::Get(std::string_view) const;
template std::string Element::Get(std::string_view) const;
template Color Element::Get(std::string_view) const;
template Vector2 Element::Get(std::string_view) const;
template Vector3 Element::Get(std::string_view) const;
template std::vector<float> Element::Get(std::string_view) const;
template Graph Element::Get(std::string_view) const;
template std::vector<Knot<Vector2>> Element::Knots(std::string_view) const;
template std::vector<Knot<Vector3>> Element::Knots(std::string_view) const;

} // namespace rz::content
