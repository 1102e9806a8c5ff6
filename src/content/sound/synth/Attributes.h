#pragma once

#include <optional>

#include "content/sound/synth/Signal.h"
#include "platform/templates/Markup.h"

namespace rz::content {

// Reads the values of one element of a sound or score. Every mistake is an Error with the file and line.
class Attributes {
public:
    // `known` has the names that the element may carry, with spaces between them.
    Attributes(const Markup& element, std::string_view known);

    bool Has(std::string_view name) const { return element.Find(name); }
    // Without a fallback, the attribute is required.
    float Number(std::string_view name, std::optional<float> fallback = {}) const;
    std::vector<float> Numbers(std::string_view name, float fallback) const;
    // "1:2 3:4" is two rows of two columns.
    std::vector<std::vector<float>> Rows(std::string_view name, size_t columns) const;

    // One number, or "seconds:value" points that are joined by straight lines, or by even steps of pitch.
    enum class Slope { Linear, Geometric };
    Signal Curve(std::string_view name, size_t length, std::optional<float> fallback,
                 Slope slope = Slope::Linear) const;

    const Markup& element;

private:
    float Parse(std::string_view text) const;
};

Markup ReadMarkup(const std::string& file);

} // namespace rz::content
