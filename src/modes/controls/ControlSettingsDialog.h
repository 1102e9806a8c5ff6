/*
 * Declares a dialog whose steering choices all funnel into one private method, with the
 * sensitivity slider and the links to the editors beside them.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"
#include "modes/input/AlternativeInputManager.h"

namespace rz {

class Slider;

// Chooses how the car is steered, and leads to the two editors.
class ControlSettingsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

    // These four take no argument and differ in the type they pass on. A new steering type needs
    // its own method here, a picture, and a line in Choose.
    void ActiveButtons() { Choose(SteeringType::BUTTONS); }
    void ActiveWheel() { Choose(SteeringType::STEERING_WHEEL); }
    void ActiveAccel() { Choose(SteeringType::ACCELEROMETER); }
    void ActiveGamepad() { Choose(SteeringType::GAMEPAD); }
    void OnChangeSensitivityAccelerometer(float value);
    void OpenInputSettings();
    void OpenMoveControllsDialog();

private:
    void Choose(SteeringType type);

    // One picture for each steering type; Choose leaves just the matching one active.
    Ref<SceneObject> imgButtons;
    Ref<SceneObject> imgWheel;
    Ref<SceneObject> imgAccel;
    Ref<SceneObject> imgPad;
    Ref<Slider> sliderSensetivityAccelerometer;
    SteeringType steeringType = SteeringType::BUTTONS;

    // Boost.Describe records these members by name, so a renamed, added or removed member has to
    // be changed here too.
    BOOST_DESCRIBE_CLASS(ControlSettingsDialog, (BasePopUpDialog),
                         (ActiveButtons, ActiveWheel, ActiveAccel, ActiveGamepad, OnChangeSensitivityAccelerometer,
                          OpenInputSettings, OpenMoveControllsDialog),
                         (), (imgButtons, imgWheel, imgAccel, imgPad, sliderSensetivityAccelerometer, steeringType))
};

} // namespace rz
