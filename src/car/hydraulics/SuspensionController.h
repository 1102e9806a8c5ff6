#pragma once

#include "car/hydraulics/HydraulicTypes.h"
#include "platform/scene/Component.h"

namespace rz {

class AlternativeInputManager;
class BaseCarController;

// What the front and the rear hydraulics of one wheel share. A held hop button is acted on once a physics step, so
// that the height does not depend on the frame rate.
class SuspensionController : public Component {
public:
    WheelSide side = WheelSide::NONE;
    float speedLifting = 0;
    Ref<BaseCarController> carController;

    void OnFrame() override;
    void OnPhysicsStep() override;

protected:
    // Lifts and sounds; called each frame while the player works this car.
    virtual void ReadControls() = 0;
    virtual bool HopIsHeld() const = 0;
    virtual void HopByKey() = 0;

    bool IsSideOne() const { return side == WheelSide::LEFT; }
    // The input hub, which is empty in a scene with none, and for a car that takes only a mode's own controls.
    Ref<AlternativeInputManager> Pad() const;
    // The gamepad's actions, which are all false without the hub.
    bool PadHeld(std::string_view action) const;
    bool PadLowersThisWheel() const { return PadHeld(wheelLiftKeycode) && PadHeld("Hold For Lift Down"); }

    // Virtual buttons.
    std::string keycodeUp;
    std::string keycodeDown;
    // Gamepad actions.
    std::string keycodeForUpAlt;
    std::string keycodeForDownAlt;
    std::string wheelLiftKeycode;
    bool isEnabledhydraulicSound = false;

private:
    bool PlayerIsInControl() const;

    BOOST_DESCRIBE_CLASS(SuspensionController, (Component), (side, speedLifting), (), ())
};

// One frame's share of the way to a local position.
void LiftTowards(SceneObject& object, Vector3 target, float speed);

} // namespace rz
