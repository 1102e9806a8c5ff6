/*
 * Converts colors between text and floats; Hex writes the eight-digit form that Parse reads back.
 */
#include "platform/core/Color.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/core/Math.h"

namespace rz {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> named[] = {
        {"white", Colors::White},  {"black", Colors::Black}, {"clear", Colors::Clear}, {"red", Rgb(0xFF0000)},
        {"green", Rgb(0x008000)},  {"blue", Rgb(0x0000FF)},  {"grey", Rgb(0x808080)},  {"yellow", Rgb(0xFFFF00)},
        {"orange", Rgb(0xFFA500)}, {"cyan", Rgb(0x00FFFF)},  {"lime", Rgb(0x00FF00)},  {"magenta", Rgb(0xFF00FF)}};
    for (const auto& [name, color] : named) {
        if (name == text) return color;
    }
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);

    unsigned hex = 0;
    // Refuses anything that isn't a digit up to the end. A number too long for the type is turned
    // away by its length below.
    if (std::from_chars(text.begin(), text.end(), hex, 16).ptr != text.end()) return {};
    switch (text.size()) {
        // One digit spans 0 to 15, so "#F80" gives 1, 0.533 and 0.
        case 3: return Color{(hex >> 8) / 15.0f, (hex >> 4 & 15) / 15.0f, (hex & 15) / 15.0f};
        case 6: return Rgb(hex);
        case 8: return Rgb(hex >> 8, (hex & 255) / 255.0f);
        default: return {};
    }
}

std::string Color::Hex() const {
    // Arithmetic can leave 0..1, hence the clamp. A channel of 0.5 gives 127.5, which rounds to
    // 128 and is written as 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace rz
