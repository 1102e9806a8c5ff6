/*
 * Gives an Image a picture and the part of it to show, as fractions of the texture's size.
 */
#include "platform/ui/Sprite.h"

#include "platform/gl/Texture.h"
#include "platform/ui/Image.h"

namespace rz {

void Sprite::ShowIn(Image& image) const {
    image.SetPicture(address);
    Rect region{{0, 0}, {1, 1}};
    // With no texture there is no size to divide by, so the region stays whole. Pixel 64 of 256
    // becomes 0.25.
    if (const auto& texture = image.GetTexture(); texture && pixels) {
        region = {pixels->position / texture->Size(), pixels->size / texture->Size()};
    }
    image.SetRegion(region);
}

} // namespace rz
