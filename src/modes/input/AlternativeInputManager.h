#pragma once

#include "platform/scene/Component.h"

namespace rz {

enum class SteeringType { BUTTONS, STEERING_WHEEL, ACCELEROMETER, GAMEPAD };
BOOST_DESCRIBE_ENUM(SteeringType, BUTTONS, STEERING_WHEEL, ACCELEROMETER, GAMEPAD)

// The input hub: it reads the devices each frame, and publishes plain values. A scene may have none.
class AlternativeInputManager : public Component {
public:
    static inline Ref<AlternativeInputManager> ins;

    SteeringType steerType = SteeringType::BUTTONS;
    float accelerometerSteerinput = 0;
    float steerWheelInput = 0;
    float verticalInput = 0;
    float horizontalInput = 0;
    float handbrakeInput = 0;
    float camRotateHorizontal = 0;
    float camRotateVertical = 0;

    bool AllWheelJump = false;
    bool frontLeft = false;
    bool frontRight = false;
    bool backLeft = false;
    bool backRight = false;

    // Whether a gamepad action is held.
    bool GetButton(std::string_view action) const;
    // Whether it was let go in this frame.
    bool GetButtonUp(std::string_view action) const;

    void OnCreate() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(AlternativeInputManager, (Component), (steerType), (), ())
};

} // namespace rz
