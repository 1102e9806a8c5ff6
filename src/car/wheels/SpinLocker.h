#pragma once

#include "platform/scene/Component.h"

namespace rz {

class WheelCollider;

// Keeps `mainCopy` on a wheel's hub and turned with its steering, but does not let it roll.
class SpinLocker : public Component {
public:
    // After the vehicle has placed its wheels.
    static constexpr int ExecutionOrder = 25;

    Ref<WheelCollider> wheelColl;
    // The rolling wheel, a sibling of the copy.
    Ref<SceneObject> transformForCopyRotation;
    Ref<SceneObject> mainCopy;

    void OnLateFrame() override;

    BOOST_DESCRIBE_CLASS(SpinLocker, (Component), (wheelColl, transformForCopyRotation, mainCopy), (), ())
};

} // namespace rz
