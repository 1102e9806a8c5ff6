/*
 * Turns the text of one markup element into numbers, rows and per-sample curves. The constructor
 * checks the element's attribute names against those the caller allows, and the readers then parse
 * on demand. Lists and pointwise curves both go through Rows, which splits and checks the text.
 */
#include "content/sound/synth/Attributes.h"

#include <algorithm>

#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace rz::content {

Attributes::Attributes(const Markup& element, std::string_view known) : element(element) {
    const auto names = Text::Words(known);
    for (const auto& attribute : element.attributes) {
        if (std::ranges::find(names, attribute.name) == names.end())
            throw attribute.origin.Fault(fmt::format("{} has no attribute {}", element.tag, attribute.name));
    }
}

float Attributes::Parse(std::string_view text) const {
    const auto number = Text::ToNumber<float>(text);
    if (!number) throw element.origin.Fault(fmt::format("\"{}\" is not a number", text));
    return *number;
}

float Attributes::Number(std::string_view name, std::optional<float> fallback) const {
    return Has(name) || !fallback ? Parse(element.Require(name)) : *fallback;
}

std::vector<float> Attributes::Numbers(std::string_view name, float fallback) const {
    if (!Has(name)) return {fallback};
    std::vector<float> numbers;
    for (const auto& row : Rows(name, 1)) numbers.push_back(row[0]);
    return numbers;
}

std::vector<std::vector<float>> Attributes::Rows(std::string_view name, size_t columns) const {
    std::vector<std::vector<float>> rows;
    for (const std::string_view word : Text::Words(element.Require(name))) {
        auto& row = rows.emplace_back();
        for (const std::string_view cell : Text::Split(word, ':')) row.push_back(Parse(cell));
        if (row.size() != columns) throw element.origin.Fault(fmt::format("\"{}\" is not {} numbers", word, columns));
    }
    // Callers rely on at least one row: Curve takes front() and back(), and others index a list
    // modulo its size.
    if (rows.empty()) throw element.origin.Fault(fmt::format("{} is empty", name));
    return rows;
}

// A value without a colon fills the whole curve. With points "0:100 1:400", the sample at half a
// second is 250 on a straight line and 200 in even steps of pitch.
Signal Attributes::Curve(std::string_view name, size_t length, std::optional<float> fallback, Slope slope) const {
    if (!Has(name) || element.Require(name).find(':') == std::string::npos)
        return Signal(length, Number(name, fallback));
    const auto points = Rows(name, 2);
    // Filled with the last value, the curve holds it after the last point. The first value
    // likewise holds until the first point.
    Signal curve(length, points.back()[1]);
    size_t next = 0;
    double value = points.front()[1];
    for (const auto& point : points) {
        const size_t end = Samples(point[0]);
        // Two points at the same time are allowed and make a jump, but time may not run backwards.
        if (end < next || (slope == Slope::Geometric && point[1] <= 0))
            throw element.origin.Fault(fmt::format("{} is not a curve", name));
        const double steps = std::max<size_t>(1, end - next);
        const double factor = slope == Slope::Geometric ? std::pow(point[1] / value, 1 / steps) : 1;
        const double step = slope == Slope::Linear ? (point[1] - value) / steps : 0;
        for (size_t i = next; i < std::min(end, length); ++i, value = value * factor + step)
            curve[i] = static_cast<float>(value);
        next = end;
        // Taken afresh from the point, so that rounding errors do not carry over into the next
        // stretch.
        value = point[1];
    }
    return curve;
}

Markup ReadMarkup(const std::string& file) {
    return Markup::Parse(Files::Read(file), file);
}

} // namespace rz::content
