/*
 * Moves a rear arm in two ways: held controls ease it frame by frame towards a raised or a lowered
 * target, while hops and the pose run on tweens. OnCreate works out the targets and picks the
 * control names by side, and ReadControls and HopIsHeld poll them. A hop is a chain in which the
 * end of JumpUp's stroke starts JumpBack's, and each half first kills the other's tweens by id.
 */
#include "car/hydraulics/BackSuspensionController.h"

#include "audio/AudioManager.h"
#include "car/hydraulics/BaseCarController.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/input/AlternativeInputManager.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/tween/Tween.h"

namespace rz {
namespace {

constexpr float strokeSeconds = 0.3f;
constexpr float poseSeconds = 2;
constexpr int axisY = 1;
constexpr int axisZ = 2;

} // namespace

RZ_COMPONENT(BackSuspensionController);

void BackSuspensionController::OnCreate() {
    isEnabledhydraulicSound = Settings().hydraulicSound.Get();
    UpdateTargetPositions();
    const bool one = IsSideOne();
    keycodeUp = one ? "Keypad8" : "Keypad5";
    keycodeDown = one ? "Keypad1" : "Keypad2";
    keycodeForUpAlt = one ? "RearLeftUp" : "RearRightUp";
    keycodeForDownAlt = one ? "RearLeftDown" : "RearRightDown";
    wheelLiftKeycode = one ? "Back Left Wheel Lift" : "Back Right Wheel Lift";
}

void BackSuspensionController::UpdateTargetPositions() {
    // The arm keeps the x it has at this moment, and only y and z come from the settings. The
    // defaults give (x, 0, -0.5) raised and (x, 0, -0.17) lowered.
    const float x = Object().LocalPosition().x;
    upLiftTarget = {x, 0, upDistance + upOffset};
    downLiftTarget = {x, backDisance, downDisance + downOffset};
}

void BackSuspensionController::ReadControls() {
    using namespace VirtualInput;
    // The raw keys are ignored when a mode takes on-screen controls only; the virtual buttons
    // below still count.
    const bool byKey = !carController->onScreenControlsOnly && (Input::KeyHeld("Q") || Input::KeyHeld("N"));
    if (byKey || Held("Q") || Held("N")) AnimationLiftUp();
    // Lowering is tested first and wins when both directions are held.
    if (Held(keycodeDown) || PadHeld(keycodeForDownAlt) || PadHeld("BackLiftDown") || PadLowersThisWheel()) {
        Down();
    } else if (Held(keycodeUp) || PadHeld(keycodeForUpAlt) || PadHeld("BackLiftUp") || PadHeld(wheelLiftKeycode)) {
        Up();
    }
    // Goes by the press and not the hold, so the sound does not restart on every frame.
    if (isEnabledhydraulicSound && (Pressed("H") || Pressed("I") || Pressed(OwnHopButton()))) {
        AudioManager::Play(&AudioManager::sfxHydraulicBack, true, Random::Range(0.9f, 1.2f));
    }
}

bool BackSuspensionController::HopIsHeld() const {
    using VirtualInput::Held;
    const Ref<AlternativeInputManager> hub = Pad();
    return Held("H") || Held("I") || Held(OwnHopButton()) || PadHeld("BackWheelsJump") ||
           (hub && (hub->AllWheelJump || (IsSideOne() ? hub->backRight : hub->backLeft)));
}

void BackSuspensionController::JumpUp() {
    // A return still under way from an earlier hop would pull against this stroke.
    KillTweens(downId);
    TweenLocalAxis(this, Object(), axisY, forwardDistance * 0.01f, strokeSeconds).Id(upId).OnPhysicsSteps();
    // Only the z tween carries the callback, so one stroke starts one return. By default z goes
    // from -0.26 to -0.6 in 0.3 s, and back in another 0.3 s.
    TweenLocalAxis(this, Object(), axisZ, hopeUpDistance, strokeSeconds).Id(upId).OnPhysicsSteps().OnComplete([this] {
        JumpBack();
    });
}

void BackSuspensionController::JumpBack() {
    KillTweens(upId);
    TweenLocalAxis(this, Object(), axisY, backDisance, strokeSeconds).Id(downId).OnPhysicsSteps();
    TweenLocalAxis(this, Object(), axisZ, midDistance, strokeSeconds).Id(downId).OnPhysicsSteps();
}

void BackSuspensionController::AnimationLiftUp() {
    TweenLocalPosition(this, Object(), upLiftTarget, poseSeconds)
        .Id(fmt::format("AnimationLiftUp{}", Object().InstanceId()))
        .OnPhysicsSteps();
}

} // namespace rz
