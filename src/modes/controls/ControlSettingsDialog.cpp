/*
 * Applies each choice at once: Choose updates the pictures, the stored setting and the running
 * input manager together, so there is no separate confirm step. Opening the dialog runs the same
 * path with the stored type.
 */
#include "modes/controls/ControlSettingsDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/utilities/Mat.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/controls/MoveButtonsDialog.h"
#include "modes/input/KeysManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Slider.h"

namespace rz {

RZ_COMPONENT(ControlSettingsDialog);

void ControlSettingsDialog::OnOpen(const Params&) {
    Choose(AlternativeInputManager::StoredSteerType());
    // Set without notifying, so that opening the dialog does not run the change handler and write
    // the setting back.
    sliderSensetivityAccelerometer->SetValueWithoutNotify(Settings().AccelerometerSensetivity.Get());
}

void ControlSettingsDialog::Choose(SteeringType type) {
    imgButtons->SetActive(type == SteeringType::BUTTONS);
    imgWheel->SetActive(type == SteeringType::STEERING_WHEEL);
    imgAccel->SetActive(type == SteeringType::ACCELEROMETER);
    imgPad->SetActive(type == SteeringType::GAMEPAD);
    steeringType = type;
    // Stored before ChangeControlType, which is not told the new type.
    Settings().SteerType.Set(static_cast<int>(type));
    AlternativeInputManager::ins->ChangeControlType();
}

void ControlSettingsDialog::OnChangeSensitivityAccelerometer(float value) {
    // The setting gets the rounded value, while the running manager takes the slider's exact one.
    Settings().AccelerometerSensetivity.Set(Mat::Round(value, 2));
    AlternativeInputManager::ins->accelerometerSensetivity = value;
}

void ControlSettingsDialog::OpenInputSettings() {
    Close();
    KeysManager::ins->ShowUI(true);
}

void ControlSettingsDialog::OpenMoveControllsDialog() {
    Dialogs().Open<MoveButtonsDialog>();
    Close();
}

} // namespace rz
