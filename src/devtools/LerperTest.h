#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Tries out smoothing by the frame time: each frame it covers clamp(frame time * speed, 0, 1) of the way that is left
// to `endPos`, so it never overshoots.
class LerperTest : public Component {
public:
    Ref<SceneObject> start;
    Ref<SceneObject> end;
    Ref<SceneObject> point;
    float speed = 2;
    Vector3 endPos;

    void OnStart() override;
    void OnFrame() override;
    // Heads for `point` from here on.
    void UpdateLerp();

    BOOST_DESCRIBE_CLASS(LerperTest, (Component), (start, end, point, speed, endPos, UpdateLerp), (), ())
};

} // namespace rz
