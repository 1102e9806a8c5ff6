/*
 * Converts pictures between encoded PNG or JPEG bytes and a flat array of four bytes a pixel,
 * through the stb libraries. Decode tests the bytes in stages, each with its own error, before it
 * copies the pixels into a Bitmap. The encoders gather the library's output in a string through
 * AppendBytes. The pixel operations work directly on the array, whose rows follow each other
 * without padding.
 */
#include "platform/image/Bitmap.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "platform/core/Error.h"
#include "platform/core/Math.h"

namespace rz {
namespace {

// The library may hand over one picture in several pieces, so each is added to the string that
// `out` points to.
void AppendBytes(void* out, void* bytes, int count) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
}

} // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(size_t{4} * width * height) {
    // The vector starts out as zeros, so a clear picture needs no writing.
    if (fill == Colors::Clear) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) Set(x, y, fill);
    }
}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name) {
    // The library reads many more formats, and pictures come from other players.
    if ((!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) || bytes.size() > INT_MAX) {
        throw Error("{}: not a PNG or JPEG picture", name);
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // Only the header is read here, so an oversized picture is refused before its pixels take up
    // memory. If the header cannot be read, the load below fails and reports the damage.
    if (stbi_info_from_memory(data, size, &width, &height, nullptr) && std::max(width, height) > MaxSide) {
        throw Error("{}: the picture is too large", name);
    }
    // The 4 asks for RGBA whatever the file holds, so the result has exactly the size of
    // `_pixels`.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, 4), stbi_image_free);
    if (!decoded) throw Error("{}: the picture is damaged", name);
    Bitmap bitmap(width, height);
    std::copy_n(decoded.get(), bitmap._pixels.size(), bitmap.Pixels());
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    if (!stbi_write_png_to_func(AppendBytes, &bytes, _width, _height, 4, Pixels(), 0))
        throw Error("Cannot encode a PNG");
    return bytes;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    std::string bytes;
    // JPEG has no alpha, so the library leaves that channel out.
    if (!stbi_write_jpg_to_func(AppendBytes, &bytes, _width, _height, 4, Pixels(), quality))
        throw Error("Cannot encode a JPEG");
    return bytes;
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &_pixels[size_t{4} * (y * _width + x)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Set(int x, int y, Color color) {
    std::uint8_t* pixel = &_pixels[size_t{4} * (y * _width + x)];
    // Clamping keeps a channel above 1 from wrapping round in the byte. 0.5 becomes 127.5 and is
    // stored as 128.
    for (const float channel : {color.r, color.g, color.b, color.a})
        *pixel++ = static_cast<std::uint8_t>(glm::round(Clamp01(channel) * 255));
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap resized(width, height);
    // Channel 3 is named as alpha, so colours are weighted by it and clear pixels do not tint the
    // edges.
    stbir_resize_uint8_srgb(Pixels(), _width, _height, 0, resized.Pixels(), width, height, 0, 4, 3, 0);
    return resized;
}

void Bitmap::FlipVertically() {
    const size_t row = size_t{4} * _width;
    // With an odd height the middle row stays: of 5 rows, 0 and 4 change places, then 1 and 3.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(Pixels() + y * row, Pixels() + (y + 1) * row, Pixels() + (_height - 1 - y) * row);
}

} // namespace rz
