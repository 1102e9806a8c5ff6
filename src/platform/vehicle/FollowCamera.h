#pragma once

#include "platform/vehicle/TargetCamera.h"

namespace rz {

// Trails its target, swinging round after its heading and, in a slide, after the way that it goes.
class FollowCamera : public TargetCamera {
public:
    float distance = 7;
    float pitch = 11;
    float turnSharpness = 4;
    // Low enough to let the target hop in the picture.
    float heightSharpness = 3;

    void OnEnable() override { _followed = nullptr; }
    void OnLateFrame() override;

private:
    Ref<SceneObject> _followed;
    float _yaw = 0;
    float _height = 0;
    float _speed = 0;

    BOOST_DESCRIBE_CLASS(FollowCamera, (TargetCamera), (distance, pitch, turnSharpness, heightSharpness), (), ())
};

} // namespace rz
