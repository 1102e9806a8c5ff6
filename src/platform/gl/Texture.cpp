/*
 * Keeps a picture in main memory until the first Bind, which makes the GL texture and uploads it
 * with premultiplied alpha. A texture with an address then drops its pixels and reads the file
 * again if its GL object has to be remade. One without an address keeps them, having nowhere else
 * to get them from. Sampling parameters and mipmaps are brought up to date in Bind, when they are
 * asked for.
 */
#include "platform/gl/Texture.h"

#include <utility>

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/gl/Gl.h"

namespace rz {
namespace {

const AssetCache::Preloader pngPreloader(".png", Texture::Load);
const AssetCache::Preloader jpegPreloader(".jpg", Texture::Load);

// Filtering straight alpha would bleed the colour of invisible pixels into every edge.
Bitmap Premultiplied(Bitmap bitmap) {
    std::uint8_t* pixel = bitmap.Pixels();
    for (int left = bitmap.Width() * bitmap.Height(); left > 0; --left, pixel += 4) {
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 127 is 99.6 and becomes 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return bitmap;
}

Bitmap ReadBitmap(std::string_view address) {
    return Bitmap::Decode(Resources::Read(address), address);
}

void Apply(Sampling sampling) {
    // Indexed by the value of Sampling::Filter, so both must keep the same order. Magnifying has
    // no mipmap modes, hence the separate choice below.
    constexpr GLint shrinking[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    const GLint growing = sampling.filter == Sampling::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking[static_cast<int>(sampling.filter)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

} // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view address) {
    return AssetCache::Get<Texture>(address, [&] {
        auto texture = std::make_shared<Texture>(ReadBitmap(address));
        // Set after construction, because Replace clears the address.
        texture->_address = address;
        return texture;
    });
}

Texture::Texture(Bitmap bitmap) {
    Replace(std::move(bitmap));
}

void Texture::Replace(Bitmap bitmap) {
    _width = bitmap.Width();
    _height = bitmap.Height();
    _address.clear();
    _bitmap = Premultiplied(std::move(bitmap));
    // An empty GL object makes the next Bind create and upload a new one.
    _texture = {};
}

void Texture::Upload() const {
    if (!_address.empty() && _bitmap.Width() == 0) _bitmap = Premultiplied(ReadBitmap(_address));
    // False for a render texture, which has a size but no pixels; the null pointer then only
    // reserves storage.
    const bool filled = _bitmap.Width() == _width && _bitmap.Height() == _height;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 filled ? _bitmap.Pixels() : nullptr);
    if (!_address.empty()) _bitmap = {};
    _hasMipmaps = false;
}

void Texture::Bind(int unit, Sampling sampling) const {
    const bool fresh = !_texture;
    if (fresh) _texture = GlObject(GlObject::Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    if (fresh) Upload();
    if (fresh || sampling != _sampling) Apply(_sampling = sampling);
    // Built at the first use of a mipmap filter and not again until an upload clears the flag.
    // Other filters leave the flag alone.
    if (sampling.filter >= Sampling::Filter::Mipmap && !std::exchange(_hasMipmaps, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace rz
