#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/input/ActionMap.h"
#include "platform/scene/Component.h"

namespace rz {

enum class SteeringType { BUTTONS, STEERING_WHEEL, ACCELEROMETER, GAMEPAD };
BOOST_DESCRIBE_ENUM(SteeringType, BUTTONS, STEERING_WHEEL, ACCELEROMETER, GAMEPAD)

// The input hub: it reads the devices each frame, and publishes plain values. It lasts from "LoadingScreen" on.
class AlternativeInputManager : public Component {
public:
    static constexpr int ExecutionOrder = -100;
    static inline Ref<AlternativeInputManager> ins;

    SteeringType steerType = SteeringType::BUTTONS;
    float accelerometerSensetivity = 1;
    float accelerometerSteerinput = 0;
    // Written by the on-screen wheel.
    float steerWheelInput = 0;
    float verticalInput = 0;
    float horizontalInput = 0;
    float handbrakeInput = 0;
    float jumpStickHorizontal = 0;
    float jumpStickVertical = 0;
    float rightStickVertical = 0;
    float camRotateHorizontal = 0;
    float camRotateVertical = 0;

    bool AllWheelJump = false;
    bool frontLeft = false;
    bool frontRight = false;
    bool backLeft = false;
    bool backRight = false;

    // The gamepad's actions. All are at rest while there is no pad.
    ActionMap player;
    Event<> OnChangeControlType;

    // Whether an action is held, and whether it was released in this frame.
    bool GetButton(std::string_view action) const { return player.Held(action); }
    bool GetButtonUp(std::string_view action) const { return player.Released(action); }
    // The stick that turns the camera, and the one that moves it.
    bool IsLeftStickMoved() const;
    bool IsRightStickMoved() const;

    // Takes up the stored steering type.
    void ChangeControlType();
    // Buttons, for a stored number that names no type.
    static SteeringType StoredSteerType();
    // -1, 0 or 1, for the steering types that have no buttons to carry these keys.
    static float ArrowKeys();

    void OnCreate() override;
    void OnFrame() override;

private:
    void ResetPlayerCar();
    void ReadDriving();
    void ReadJumps();

    BOOST_DESCRIBE_CLASS(AlternativeInputManager, (Component),
                         (steerType, accelerometerSensetivity, accelerometerSteerinput, steerWheelInput, verticalInput,
                          horizontalInput, handbrakeInput, AllWheelJump, frontLeft, frontRight, backLeft, backRight,
                          player),
                         (), ())
};

} // namespace rz
