#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class ButtonPosSizeController;

// Where the player arranges the driving controls of their steering type.
class MoveButtonsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    // Asks whether to save, and closes either way.
    void BackButtonActions() override;

    void ResetToDefault();
    void CloseAndSaveChanges();

private:
    Ref<ButtonPosSizeController> controller;
    Ref<SceneObject> leftRightObj;
    Ref<SceneObject> steeringWheelObj;

    BOOST_DESCRIBE_CLASS(MoveButtonsDialog, (BasePopUpDialog), (ResetToDefault, CloseAndSaveChanges), (),
                         (controller, leftRightObj, steeringWheelObj))
};

} // namespace rz
