/*
 * Holds a color as four floats and does arithmetic on it channel by channel, alpha included,
 * without clamping.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rz {

// sRGB with straight alpha, each channel 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a basic name such as "red".
    static std::optional<Color> Parse(std::string_view text);
    // Reads the low 24 bits and ignores higher ones: 0xFFA500 gives 1, 165 / 255 = 0.647 and 0.
    static constexpr Color Rgb(unsigned hex, float alpha = 1) {
        return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
    }

    // "#RRGGBBAA".
    std::string Hex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // The difference of two opaque colors has an alpha of 0.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades alpha as well: White * 0.5f is half transparent, and WithAlpha can set it back.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares the floats exactly, so a computed color may differ from a constant that it comes
    // close to.
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace rz
