#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace rz {

// A picture in memory: 8-bit sRGB with straight alpha, rows from the top. Usable from any thread.
class Bitmap {
public:
    static constexpr int MaxSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Colors::Clear);

    // PNG or JPEG. Throws an Error that starts with `name`.
    static Bitmap Decode(std::string_view bytes, std::string_view name);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // RGBA.
    std::uint8_t* Pixels() { return _pixels.data(); }
    const std::uint8_t* Pixels() const { return _pixels.data(); }

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    Bitmap Resized(int width, int height) const;
    void FlipVertically();

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

} // namespace rz
