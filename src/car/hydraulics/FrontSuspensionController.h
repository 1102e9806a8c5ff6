#pragma once

#include "car/hydraulics/SuspensionController.h"

namespace rz {

class NewFrontSuspensionController;

// On a front arm. It hands the player's input to the lift, and hops by swinging the arm for dance moves and bots.
class FrontSuspensionController : public SuspensionController {
public:
    // The arm's pitch at rest, and at the bottom of a hop.
    float upAngle = 5;
    float downAngle = -20;
    Ref<SceneObject> rimParrent;
    Ref<NewFrontSuspensionController> newController;

    void Hope();

    void OnCreate() override;
    void OnStart() override;

private:
    void ReadControls() override;
    bool HopIsHeld() const override;
    void HopByKey() override;
    const char* OwnHopButton() const { return IsSideOne() ? "K" : "O"; }
    Vector3 ArmAngles(float pitch) const { return {pitch, IsSideOne() ? 90 : -90, 0}; }
    void SuspensionUp();

    std::string downId = fmt::format("{}Down", InstanceId());
    std::string upId = fmt::format("{}Up", InstanceId());

    BOOST_DESCRIBE_CLASS(FrontSuspensionController, (SuspensionController), (upAngle, downAngle, rimParrent, Hope), (),
                         ())
};

} // namespace rz
