#pragma once

#include "car/hydraulics/SuspensionController.h"

namespace rz {

// On a rear arm, which it moves. Distances are the arm's local ones, whose -Z points at the ground.
class BackSuspensionController : public SuspensionController {
public:
    // z when raised, at rest, lowered and at the top of a jump.
    float upDistance = -0.5f;
    float midDistance = -0.26f;
    float downDisance = -0.17f;
    float hopeUpDistance = -0.6f;
    // y at the top of a jump, in hundredths, and at rest.
    float forwardDistance = -0.5f;
    float backDisance = 0;
    // Added to the raised and to the lowered z; call UpdateTargetPositions after changing them.
    float upOffset = 0;
    float downOffset = 0;
    Vector3 upLiftTarget;
    Vector3 downLiftTarget;

    void UpdateTargetPositions();
    void ShowLiftUpLimit() { Object().SetLocalPosition(upLiftTarget); }
    void ShowLiftDownLimit() { Object().SetLocalPosition(downLiftTarget); }
    // One frame of raising the car, and of lowering it.
    void Up() { LiftTowards(Object(), upLiftTarget, speedLifting); }
    void Down() { LiftTowards(Object(), downLiftTarget, speedLifting); }
    // Ends at the rest pose, wherever the arm was.
    void JumpUp();
    void AnimationLiftUp();

    void OnCreate() override;

private:
    void ReadControls() override;
    bool HopIsHeld() const override;
    void HopByKey() override { JumpUp(); }
    const char* OwnHopButton() const { return IsSideOne() ? "X" : "Z"; }
    void JumpBack();

    std::string downId = fmt::format("{}Down", InstanceId());
    std::string upId = fmt::format("{}Up", InstanceId());

    BOOST_DESCRIBE_CLASS(BackSuspensionController, (SuspensionController),
                         (upDistance, midDistance, downDisance, hopeUpDistance, forwardDistance, backDisance, upOffset,
                          downOffset, JumpUp, AnimationLiftUp),
                         (), ())
};

} // namespace rz
