/*
 * Shows the editable controls that fit the current steering type and leads each way out to keeping
 * or dropping the changes. Edits stay on the copies until CloseAndSaveChanges stores them.
 */
#include "modes/controls/MoveButtonsDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/messages/AreYouSureDialog.h"
#include "modes/controls/ButtonPosSizeController.h"
#include "modes/input/AlternativeInputManager.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(MoveButtonsDialog);

void MoveButtonsDialog::OnOpen(const Params&) {
    const bool wheel = AlternativeInputManager::ins->steerType == SteeringType::STEERING_WHEEL;
    // Every type but the wheel gets the left and right buttons to arrange.
    leftRightObj->SetActive(!wheel);
    steeringWheelObj->SetActive(wheel);
}

void MoveButtonsDialog::BackButtonActions() {
    Log::Info("back button act  MoveButtonsDialog");
    Dialogs().Open<AreYouSureDialog>(
        false, Owned(this, [this] { Close(); }),
        {"Do you want to save the changes?", Owned(this, [this] { CloseAndSaveChanges(); })});
}

void MoveButtonsDialog::ResetToDefault() {
    // Not stored yet: leaving without saving keeps the previous arrangement.
    controller->SetupDefaults();
}

void MoveButtonsDialog::CloseAndSaveChanges() {
    controller->SaveAllButtons();
    Close();
}

} // namespace rz
