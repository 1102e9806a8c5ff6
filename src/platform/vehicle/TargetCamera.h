#pragma once

#include "platform/scene/Component.h"

namespace rz {

// What the orbit and the follow camera share. They only move their object, late in the frame.
class TargetCamera : public Component {
public:
    static constexpr int ExecutionOrder = 100;

    Ref<SceneObject> target;
    // From the target to the point that is looked at, in the world's axes.
    Vector3 targetOffset{0, 0.7f, 0};
    // Scenery on these layers draws the camera in, rather than hide the target.
    LayerMask obstacles;

protected:
    // Looks at the target along `rotation`, from that far away.
    void Place(Quaternion rotation, float distance);
    // The share of the way that something with this sharpness goes in a frame of that length.
    static float Approach(float sharpness, float seconds) { return 1 - std::exp(-sharpness * seconds); }

private:
    // The share of the distance that is free.
    float _clearShare = 1;

    BOOST_DESCRIBE_CLASS(TargetCamera, (Component), (target, targetOffset, obstacles), (), ())
};

} // namespace rz
