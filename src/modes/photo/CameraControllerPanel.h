/*
 * Gathers the photo mode's sticks, sensitivity sliders and camera steps in one component. The
 * stick handlers take a Vector2, the type that TouchJoystickPhotoCam raises each frame while a
 * finger holds it, with right and up positive and a length of 1 at most. The step methods take no
 * arguments, so an operation can call them with nothing to pass.
 */
#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Slider;
class TouchJoystickPhotoCam;

// Flies the photo camera by the three sticks, the step buttons and the gamepad. Moves follow game time; turns are by
// the frame, so they work in a frozen game.
class CameraControllerPanel : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    void OnMove(Vector2 stick);
    void OnRotate(Vector2 stick);
    void OnAdditionalMove(Vector2 stick);
    void ChangeSensetivityMove(float value);
    void ChangeSensetivityRotate(float value);
    void ChangeSensetivityExtra(float value);
    void UpdateValues();
    void DisableCinemaCamera();

    void CameraMoveForward();
    void CameraMoveBack();
    void CameraMoveLeft();
    void CameraMoveRight();
    void CameraMoveUp();
    void CameraMoveDown();
    void CameraRotateLeft();
    void CameraRotateRight();
    void CameraRotateUp();
    void CameraRotateDown();
    void CameraRotateLeftAngle();
    void CameraRotateRightAngle();

private:
    Ref<TouchJoystickPhotoCam> moveJoystick;
    Ref<TouchJoystickPhotoCam> rotateJoystick;
    Ref<TouchJoystickPhotoCam> additionalJoystick;
    Ref<Slider> moveSlider;
    Ref<Slider> rotateSlider;
    Ref<Slider> extraSlider;
    // The multipliers start at 0 and are left out of the description below, so reflection cannot
    // give them a value.
    float multiplerMove = 0;
    float multiplerRotate = 0;
    float extraMultiplerRotate = 0;

    // Reflection sees just the names listed here, so a method or ref that is renamed or added has
    // to be changed in this list too.
    BOOST_DESCRIBE_CLASS(CameraControllerPanel, (Component),
                         (DisableCinemaCamera, CameraMoveForward, CameraMoveBack, CameraMoveLeft, CameraMoveRight,
                          CameraMoveUp, CameraMoveDown, CameraRotateLeft, CameraRotateRight, CameraRotateUp,
                          CameraRotateDown, CameraRotateLeftAngle, CameraRotateRightAngle),
                         (), (moveJoystick, rotateJoystick, additionalJoystick, moveSlider, rotateSlider, extraSlider))
};

} // namespace rz
