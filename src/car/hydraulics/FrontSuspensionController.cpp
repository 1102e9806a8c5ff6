/*
 * Works a front arm in two ways. Held controls and the player's hop go to the
 * NewFrontSuspensionController on the same object, while Hope swings the arm itself with tweens,
 * to downAngle and then back through SuspensionUp. OnStart picks the control names by side, and
 * ReadControls and HopIsHeld poll them.
 */
#include "car/hydraulics/FrontSuspensionController.h"

#include "audio/AudioManager.h"
#include "car/hydraulics/NewFrontSuspensionController.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/input/AlternativeInputManager.h"
#include "platform/core/Random.h"
#include "platform/input/VirtualInput.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/tween/Tween.h"

namespace rz {

RZ_COMPONENT(FrontSuspensionController);

void FrontSuspensionController::OnCreate() {
    newController = Object().GetOrAddComponent<NewFrontSuspensionController>();
    // Copied once, so a later change of speedLifting on this component does not reach the new
    // controller.
    newController->speedLifting = speedLifting;
    // rimParrent is dereferenced here, so it must be set before this component is created.
    newController->SetWheel(*rimParrent);
}

void FrontSuspensionController::OnStart() {
    isEnabledhydraulicSound = Settings().hydraulicSound.Get();
    const bool one = IsSideOne();
    keycodeDown = one ? "Keypad6" : "Keypad4";
    keycodeUp = one ? "Keypad9" : "Keypad7";
    keycodeForUpAlt = one ? "FrontLeftUp" : "FrontRightUp";
    keycodeForDownAlt = one ? "FrontLeftDown" : "FrontRightDown";
    wheelLiftKeycode = one ? "Front Left Wheel Lift" : "Front Right Wheel Lift";
}

// The wheel goes down to raise the car, hence the names.
void FrontSuspensionController::ReadControls() {
    using namespace VirtualInput;
    // On side one "Keypad6", named for the wheel, and the pad's "FrontLeftUp", named for the car,
    // both end in LiftDown.
    if (Held(keycodeDown) || PadHeld(keycodeForUpAlt) || PadHeld("FrontLiftUp") || PadHeld(wheelLiftKeycode)) {
        newController->LiftDown();
    }
    // Not an else, unlike on the rear arm: with both directions held, both calls are made in the
    // same frame.
    if (Held(keycodeUp) || PadHeld(keycodeForDownAlt) || PadHeld("FrontLiftDown") || PadLowersThisWheel()) {
        newController->LiftUp();
    }
    if (isEnabledhydraulicSound && (Pressed("Y") || Pressed("I") || Pressed(OwnHopButton()))) {
        AudioManager::Play(&AudioManager::sfxHydraulicUp, true, Random::Range(0.7f, 1.1f));
    }
}

bool FrontSuspensionController::HopIsHeld() const {
    using VirtualInput::Held;
    // There may be no hub, so its flags are read only after the check below.
    const Ref<AlternativeInputManager> hub = Pad();
    return Held("Y") || Held("I") || Held(OwnHopButton()) || PadHeld("FrontWheelsJump") ||
           (hub && (hub->AllWheelJump || (IsSideOne() ? hub->frontLeft : hub->frontRight)));
}

void FrontSuspensionController::HopByKey() {
    newController->Hop();
}

void FrontSuspensionController::Hope() {
    // A return stroke left from an earlier hop would otherwise pull the arm up while this one
    // sends it down.
    KillTweens(upId);
    TweenLocalRotation(this, Object(), ArmAngles(downAngle), NewFrontSuspensionController::StrokeSeconds)
        .Id(downId)
        .OnPhysicsSteps()
        .OnComplete([this] { SuspensionUp(); });
}

void FrontSuspensionController::SuspensionUp() {
    // Hope may be called again before the arm is down, so downward tweens that remain are cleared
    // here and cannot work against the return.
    KillTweens(downId);
    TweenLocalRotation(this, Object(), ArmAngles(upAngle), NewFrontSuspensionController::ReturnSeconds)
        .Id(upId)
        .OnPhysicsSteps();
}

} // namespace rz
