/*
 * Lists the windows that cover the scene, and rests the camera and its orbit for as long as the
 * list isn't empty.
 */
#include "modes/cameras/MainCameraController.h"

#include "app/dialogs/BaseDialog.h"
#include "platform/render/Camera.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/vehicle/OrbitCamera.h"

namespace rz {

RZ_COMPONENT(MainCameraController);

void MainCameraController::OnCreate() {
    if (!ins) ins = this;
}

void MainCameraController::DisableCamera(Ref<BaseDialog> dialog) {
    openedDialogs.push_back(dialog);
    Apply();
}

void MainCameraController::EnableCamera(Ref<BaseDialog> dialog) {
    // Empty references go too, or a window that vanished without this call would keep the camera
    // off.
    std::erase_if(openedDialogs, [&](const Ref<BaseDialog>& each) { return !each || each == dialog; });
    Apply();
}

void MainCameraController::Apply() {
    if (!camera || !cameraOrbit) return;
    const bool covered = !openedDialogs.empty();
    camera->SetEnabled(!covered);
    cameraOrbit->SetEnabled(!covered);
    // Made when first needed, then only shown and hidden.
    if (covered && !_backdrop) _backdrop = Instantiate("Prefabs/Views/CameraBackdrop");
    if (_backdrop) _backdrop->SetActive(covered);
}

} // namespace rz
