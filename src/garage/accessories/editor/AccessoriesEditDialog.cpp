/*
 * Runs the editing of one accessory: opening takes up the existing part or builds a new one, and
 * the buttons then act on the link that the manager holds as selected. currentState tells what the
 * handles do: 0 moves, 1 turns, 2 scales, and 3 means that no mode is chosen. Whatever clones,
 * repaints or removes the part first ends the blink of a new one. BackButtonActions saves the
 * poses and ends the manager's editing before it closes the dialog, while OnDialogClose lets go of
 * the gizmo and restores the camera distance.
 */
#include "garage/accessories/editor/AccessoriesEditDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessoriesGizmos.h"
#include "garage/accessories/AccessoriesManager.h"
#include "garage/accessories/editor/ChangeAccessoriesMaterialButton.h"
#include "garage/accessories/lists/AccessoriesDialog.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/hub/GetBottomButton.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

AccessoriesManager& Accessories() {
    return *AccessoriesManager::ins;
}

// The manager and the gizmo each keep an editing flag, and both are set here so that they agree.
// Without a gizmo only the manager's changes.
void Editing(bool on) {
    Accessories().isEditing = on;
    if (AccessoriesGizmos::ins) AccessoriesGizmos::ins->editing = on;
}

} // namespace

RZ_COMPONENT(AccessoriesEditDialog);

void AccessoriesEditDialog::OnOpen(const Params& param) {
    Editing(true);
    GarageCameraAnimations::ins->SetupDecalsClampDistance();
    data = param.Get<AccessoriesData>(0).value();
    UpdateLockCamera();
    CarSettings& car = *CarManager::ins->lastSpawnedCar;
    // A part that the manager finds by its uID opens in state 3, with no handles; otherwise one is
    // built from the record and opens in move mode.
    if (Accessories().EditCurrentAccessories(data.uID)) {
        // Until a mode is chosen, a finger on the car only turns the camera.
        if (AccessoriesGizmos::ins) AccessoriesGizmos::ins->RemoveTarget();
        currentState = 3;
    } else {
        Accessories().InstanceNewAccessories(car, data, true);
        currentState = 0;
    }
    Accessories().ChangeState(currentState);
    // Runs while _fresh is still false, so the EndFresh inside it has nothing to stop.
    ChangeMaterial(data.matType);
    // Painted first, since the painter would dress the blink in the part's own material.
    const std::optional<AccessoriesTransform>& link = Accessories().selectedAccesoriesTransform;
    // State 0 here means that the part was just built, and it can blink only if the build left a
    // link.
    _fresh = currentState == 0 && link;
    _unbuildable = !link;
    _modelless = _unbuildable && !AccessoriesManager::ModelOf(data.id);
    if (_fresh) AccessoriesManager::Highlight(*link, true);
    bedButton->SetActive(bool(car.attachedAccessoriesContent));
    _underside->flipped.Subscribe(this, &AccessoriesEditDialog::TurnOver);
    UpdateCheckmarks();
}

void AccessoriesEditDialog::TurnOver(bool underside) {
    // Turning the car back upright leaves the camera where it is.
    if (underside) GarageCameraAnimations::ins->TurnToUnderside();
}

void AccessoriesEditDialog::OnLateFrame() {
    const std::optional<AccessoriesTransform>& link = Accessories().selectedAccesoriesTransform;
    // data still holds the position from opening, so the first difference from the link's counts
    // as the first move. A lost link ends the blink too.
    if (_fresh && (!link || link->data.position != data.position)) {
        EndFresh();
        UpdateCheckmarks();
    }
}

// Before anything clones the model or paints it again, or the blink would go with it.
void AccessoriesEditDialog::EndFresh() {
    // Callers need not ask whether the part blinks: when it does not, the call returns here.
    if (!_fresh) return;
    _fresh = false;
    if (const auto& link = Accessories().selectedAccesoriesTransform) AccessoriesManager::Highlight(*link, false);
}

void AccessoriesEditDialog::UpdateCheckmarks() {
    moveCheckmark->SetActive(currentState == 0);
    rotateCheckmark->SetActive(currentState == 1);
    scaleCheckmark->SetActive(currentState == 2);
    materialsPanel->SetActive(isShowMaterials);
    _materialsCheck->SetActive(isShowMaterials);
    const std::optional<AccessoriesTransform>& link = Accessories().selectedAccesoriesTransform;
    mirrorCheck->SetActive(link && link->data.mirror);
    checkBoxBed->SetActive(link && link->data.bed);
    static constexpr const char* hints[] = {"Drag an arrow to move it", "Drag a ring to turn it",
                                            "Drag a handle to stretch it", "Choose what the handles do"};
    // This text takes the place of every mode's hint, since without a link no handle has anything
    // to act on.
    if (_unbuildable) {
        return _hint->SetTranslated(_modelless ? "This game has no model of it: it can only be removed"
                                               : "It lies too far from the car to be shown: it can only be removed");
    }
    // The text for a new part needs move mode as well: in state 1 a blinking part gets the ring's
    // hint. The clamp keeps the index within the four hints.
    _hint->SetTranslated(_fresh && currentState == 0 ? "It is inside the car: drag an arrow to bring it out"
                                                     : hints[std::clamp(currentState, 0, 3)]);
}

void AccessoriesEditDialog::ChooseMode(int mode) {
    Editing(true);
    currentState = mode;
    Accessories().ChangeState(mode);
    UpdateCheckmarks();
}

void AccessoriesEditDialog::ChangeMaterial(MaterialType mat) {
    EndFresh();
    Accessories().ChangeMaterial(mat);
    for (const Ref<ChangeAccessoriesMaterialButton>& button : checkmarksCarMaterial) button->ShowTick(mat);
    // The repaint comes after the manager has been given the new material.
    CarManager::ins->lastSpawnedCar->painter.ReloadCurrentCar();
}

void AccessoriesEditDialog::ShowHideMaterials() {
    isShowMaterials = !isShowMaterials;
    UpdateCheckmarks();
}

void AccessoriesEditDialog::LockUnlockCamera() {
    isLockedCamera = !isLockedCamera;
    GarageCameraAnimations::ins->LockCameraOrbit(isLockedCamera);
    UpdateLockCamera();
}

void AccessoriesEditDialog::UpdateLockCamera() {
    cameraLockCheckmark->SetActive(isLockedCamera);
}

void AccessoriesEditDialog::EnableMirror() {
    EndFresh();
    Accessories().EnableDisableMirror();
    UpdateCheckmarks();
}

void AccessoriesEditDialog::EnableDisableBed() {
    EndFresh();
    Accessories().EnableDisableBed();
    // The handles stay on what they held, which has changed its container.
    Accessories().ChangeState(currentState);
    UpdateCheckmarks();
}

void AccessoriesEditDialog::Copy() {
    EndFresh();
    // Without room for one more part nothing is cloned, though the blink has already ended.
    if (!Accessories().CheckRoomForAccessory()) return;
    Accessories().CloneCurrent();
    // A copy made in state 3 goes straight to move mode, while one made in state 1 or 2 keeps its
    // mode.
    Accessories().ChangeState(currentState == 3 ? 0 : currentState);
    if (currentState == 3) currentState = 0;
    UpdateCheckmarks();
}

void AccessoriesEditDialog::RemoveAccessories() {
    EndFresh();
    // One that cannot be shown has no link, and goes by the record that the editor was opened with.
    const auto& link = Accessories().selectedAccesoriesTransform;
    // The buttons do not update data, so the selected link, where there is one, decides which part
    // goes.
    Accessories().RemoveAccessoriesByID(link ? link->data.uID : data.uID);
    BackButtonActions();
}

void AccessoriesEditDialog::BackButtonActions() {
    // The poses are saved while the manager is still editing, before ExitFromEditing ends that.
    Accessories().SaveCurrentPoses();
    Accessories().ExitFromEditing();
    Dialogs().Open<AccessoriesDialog>();
    GarageCameraAnimations::ins->EnableCameraOrbit();
    Close();
}

void AccessoriesEditDialog::OnDialogClose() {
    // The blink, the editing flags and the gizmo's target are cleared here as well as on the way
    // back, so they do not outlast the dialog.
    EndFresh();
    CarManager::ins->ShowCarBottomAndFreeze(false);
    Editing(false);
    if (AccessoriesGizmos::ins) AccessoriesGizmos::ins->RemoveTarget();
    if (GarageCameraAnimations::ins) GarageCameraAnimations::ins->SetupDfaultClampDistance();
}

} // namespace rz
