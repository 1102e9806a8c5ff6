#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Moves a front wheel's pivot on its arm. Positions are the pivot's local ones, whose +Y points at the ground.
class NewFrontSuspensionController : public Component {
public:
    static constexpr float StrokeSeconds = 0.19f;
    static constexpr float ReturnSeconds = 0.3f;

    float wheelHopHeight = 0.14f;
    // Added to the lowered and to the raised pose.
    float liftDownPosition = 0;
    float liftUpPosition = 0;
    float speedLifting = 6;

    void SetWheel(SceneObject& rim);
    // One frame of pushing the wheel down, which raises the car, and of drawing it up.
    void LiftDown();
    void LiftUp();
    // Ends at the rest pose, wherever the pivot was.
    void Hop();
    void ShowLiftUpLimit() { rimParrent->SetLocalPosition(RaisedPose()); }
    void ShowLiftDownLimit() { rimParrent->SetLocalPosition(LoweredPose()); }

private:
    Vector3 RaisedPose() const { return hopWheelPosition + Axis::Up * liftUpPosition; }
    Vector3 LoweredPose() const { return defaultWheelPosition + Axis::Up * liftDownPosition; }
    void SuspensionUp();

    Ref<SceneObject> rimParrent;
    Vector3 defaultWheelPosition;
    Vector3 hopWheelPosition;
    std::string downAnimationID = fmt::format("{}Down", InstanceId());
    std::string upAnimationID = fmt::format("{}Up", InstanceId());

    BOOST_DESCRIBE_CLASS(NewFrontSuspensionController, (Component),
                         (wheelHopHeight, liftDownPosition, liftUpPosition, speedLifting, Hop), (), ())
};

} // namespace rz
