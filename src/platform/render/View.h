#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/reflect/Describe.h"
#include "platform/scene/Layer.h"

namespace rz {

// What a view starts from: the sky (its background colour where there is none), that colour, or the picture of
// the cameras before it, without or with their depths.
enum class ClearMode { Sky, Color, Depth, Nothing };
BOOST_DESCRIBE_ENUM(ClearMode, Sky, Color, Depth, Nothing)

// How a scene is looked at, whatever the place.
struct Lens {
    // From the bottom to the top of the picture.
    float fieldOfView = 60;
    // A narrower picture sees as wide as one of this shape does, and so more above and below.
    float minAspect = 0;
    bool orthographic = false;
    // Half the picture's height, in metres.
    float orthographicSize = 5;
    float nearClip = 0.2f;
    float farClip = 600;
    LayerMask cullingMask;
    ClearMode clear = ClearMode::Sky;
    Color background = Colors::Black;
    // Slides the picture right and down without turning the camera, in fractions of its size.
    Vector2 shift;
};

BOOST_DESCRIBE_STRUCT(Lens, (),
                      (fieldOfView, minAspect, orthographic, orthographicSize, nearClip, farClip, cullingMask, clear,
                       background, shift))

struct View : Lens {
    Vector3 position;
    Quaternion rotation;
    // In pixels of the target, from its top left.
    Rect viewport;
    // Drawn into a texture, where clip-space y = -1 is the top.
    bool flipped = false;

    Vector3 Forward() const { return rotation * Axis::Forward; }
    float Aspect() const { return viewport.size.x / viewport.size.y; }
    // The pixel that lies straight ahead.
    Vector2 Center() const { return viewport.Center() + shift * viewport.size; }
    // Half the picture's height in metres, that far ahead.
    float HalfHeightAt(float distance) const;
    // From the world to clip space.
    Matrix4 Matrix() const;
};

} // namespace rz
