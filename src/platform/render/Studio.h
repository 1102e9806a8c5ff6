#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/image/Bitmap.h"

namespace rz {

class SceneObject;

// Photographs one thing, with nothing else of the running scenes in the picture. A subject that holds an
// Environment is shown in its own light, any other in the studio's. It needs a running engine.
namespace Studio {

struct Shot {
    int width = 512;
    int height = 512;
    // Where the camera stands: yaw 0 is in front (at +Z), 90 at +X, and pitch is the angle above the horizon.
    float yaw = 35;
    float pitch = 12;
    // From the target. With 0 the subject fills the picture, but for the margin.
    float distance = 0;
    // The middle of the subject, when there is none.
    std::optional<Vector3> target;
    float margin = 0.06f;
    float fieldOfView = 28;
    Color background = Colors::Clear;
    // A soft shadow under the subject.
    bool groundShadow = false;
    // The address of a sky to reflect and to show, in place of the studio's walls.
    std::string sky;
    // From the subject's own first camera, if it has one.
    bool ownCamera = false;
};

// The subject may be inactive or asleep; what is switched off under it is left out.
Bitmap Photograph(SceneObject& subject, const Shot& shot = {});
Bitmap Photograph(std::string_view address, const Shot& shot = {});

// A template, a scene or a .glb file, left asleep so that none of its components runs.
SceneObject& Build(std::string_view address);

} // namespace Studio
} // namespace rz
