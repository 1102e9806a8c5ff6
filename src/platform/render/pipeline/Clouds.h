#pragma once

#include "platform/core/Math.h"
#include "platform/image/Bitmap.h"

namespace rz {

// A square of clouds that tiles, with their edges lit on the side of `toSun`.
Bitmap PaintClouds(float cover, Color lit, Color shade, Vector2 toSun);

} // namespace rz
