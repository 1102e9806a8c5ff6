/*
 * Runs the rim editor as a front for RimsManager, which holds the rim, its built parts and the
 * selected part. OnOpen picks how the rim is loaded; afterwards a change goes to the manager
 * first, and the views it affects are then refreshed from there. The selected id, the mode and the
 * toggles live here. Adding a part goes through the catalogue dialog, and this one stays hidden
 * until ShowAfterAdding.
 */
#include "garage/rims/dialogs/RimsEditDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/utilities/TransformEx.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "garage/accessories/AccessoriesGizmos.h"
#include "garage/accessories/editor/ChangeAccessoriesMaterialButton.h"
#include "garage/accessories/lists/AddAccessoriesDialog.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/rims/RimsManager.h"
#include "garage/rims/dialogs/RimsDialog.h"
#include "garage/rims/dialogs/RimsPartsScrollItemView.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

RimsManager& Rims() {
    return *RimsManager::ins;
}

// The manager and the gizmo each have an editing flag, and the two must change together.
void Editing(bool on) {
    Rims().isEditing = on;
    if (AccessoriesGizmos::ins) AccessoriesGizmos::ins->editing = on;
}

} // namespace

RZ_COMPONENT(RimsEditDialog);

void RimsEditDialog::OnOpen(const Params& param) {
    GarageCameraAnimations::ins->PlayDetailsTuningAnimation(TuningDetailStates::RIMS_EDIT);
    GarageCameraAnimations::ins->SetupDecalsClampDistance();
    // A missing status reads as NONE. The clone branch goes by the record in parameter 1 rather
    // than by the status; without a record, the rim already in the manager is edited as it stands.
    const RimsStatus status = param.Get<RimsStatus>(0).value_or(RimsStatus::NONE);
    Editing(true);
    Rims().currentStateOfEditor = currentState;
    if (status == RimsStatus::EDIT) {
        Rims().LoadRimForEdit();
    } else if (status == RimsStatus::NEW) {
        Rims().CreateNewDefaultRim();
    } else if (const std::optional<CarData> record = param.Get<CarData>(1); record) {
        Rims().CloneRimFromCar(*record);
    }
    // The cells must exist before SelectFirstPart, which marks one of them.
    LoadAllRimPartsToContent();
    SelectFirstPart();
    UpdatePartsCount();
    UpdateCheckmarks();
}

void RimsEditDialog::LoadAllRimPartsToContent() {
    TransformEx::Clear(contentParts);
    for (const RimsPartData& part : Rims().currentRimData.parts) {
        rimsPartScrollItemViewPrefab->Instantiate(contentParts).GetComponent<RimsPartsScrollItemView>()->SetData(part);
    }
    _emptyNote->SetActive(Rims().currentRimData.parts.empty());
}

void RimsEditDialog::SelectFirstPart() {
    const std::vector<RimsPartData>& parts = Rims().currentRimData.parts;
    if (parts.empty()) {
        _selected.clear();
        if (AccessoriesGizmos::ins) AccessoriesGizmos::ins->RemoveTarget();
        return UpdateCheckmarks();
    }
    SelectById(parts.front().uID);
}

void RimsEditDialog::SelectById(const std::string& uID) {
    _selected = uID;
    for (const auto& cell : contentParts->GetComponentsInChildren<RimsPartsScrollItemView>()) {
        cell->Mark(cell->data.uID == uID);
    }
    // Must come before UpdateCheckmarks, which reads the manager's `selectedPart` for the mirror,
    // spin and material ticks.
    Rims().SelectRimPart(uID);
    UpdateCheckmarks();
}

// The rim being edited, whichever way it was opened.
void RimsEditDialog::UpdatePartsCount() {
    rimsPartsCount->SetText(fmt::format("{}/{}", Rims().currentRimData.parts.size(), Rims().partsLimit));
}

void RimsEditDialog::UpdateCheckmarks() {
    moveCheckmark->SetActive(currentState == 0);
    rotateCheckmark->SetActive(currentState == 1);
    scaleCheckmark->SetActive(currentState == 2);
    cameraLockCheckmark->SetActive(isLockedCamera);
    // The materials toggle outlives the selection: with no part chosen the panel hides but its
    // check stays on, and the panel returns with the next selection.
    materialsPanel->SetActive(isShowMaterials && !_selected.empty());
    _materialsCheck->SetActive(isShowMaterials);
    _partControls->SetActive(!_selected.empty());
    const std::optional<RimsPartTransform>& part = Rims().selectedPart;
    mirrorCheck->SetActive(part && part->data.mirror);
    spinCheck->SetActive(part && part->data.spin);
    const MaterialType worn = part ? part->data.matType : MaterialType::NONE;
    for (const Ref<ChangeAccessoriesMaterialButton>& button : checkmarksCarMaterial) button->ShowTick(worn);
}

void RimsEditDialog::AddNewPart() {
    if (!Rims().CheckRoomForPart()) return UpdatePartsCount();
    // While this is set, BackButtonActions does nothing, so a back press cannot leave the editor
    // while the catalogue is open.
    isEnabledAddNewPartsDialog = true;
    Dialogs().OpenWith<AddAccessoriesDialog>(false);
    Hide(true);
}

void RimsEditDialog::ShowAfterAdding(std::optional<int> id) {
    isEnabledAddNewPartsDialog = false;
    Show(true);
    if (!id || !Rims().CheckRoomForPart()) return;
    Rims().AddPart(*id);
    LoadAllRimPartsToContent();
    // The new part is looked up as the last record, so this relies on AddPart adding at the end.
    SelectById(Rims().currentRimData.parts.back().uID);
    CarManager::ins->lastSpawnedCar->painter.ReloadCurrentRim(Rims().rimPartsTransformsList);
    UpdatePartsCount();
}

void RimsEditDialog::Copy() {
    if (!Rims().CheckRoomForPart()) return UpdatePartsCount();
    const std::optional<RimsPartData> copy = Rims().CloneCurrent();
    if (!copy) return;
    LoadAllRimPartsToContent();
    SelectById(copy->uID);
    UpdatePartsCount();
}

void RimsEditDialog::RemovePart() {
    if (_selected.empty()) return;
    Rims().RemovePartByID(_selected);
    // `_selected` still names the removed part here; SelectFirstPart replaces it, or clears it and
    // takes the target from the gizmo when no part is left.
    LoadAllRimPartsToContent();
    SelectFirstPart();
    UpdatePartsCount();
}

void RimsEditDialog::EnableMirror() {
    Rims().EnableDisableMirror();
    UpdateCheckmarks();
}

void RimsEditDialog::EnableSpin() {
    Rims().EnableDisableSpin();
    UpdateCheckmarks();
}

void RimsEditDialog::ChangeMaterial(MaterialType mat) {
    Rims().ChangeMaterial(mat);
    // Painting is given the manager's built parts, so the material has to be set there first.
    CarManager::ins->lastSpawnedCar->painter.ReloadCurrentRim(Rims().rimPartsTransformsList);
    UpdateCheckmarks();
}

void RimsEditDialog::ShowHideMaterials() {
    isShowMaterials = !isShowMaterials;
    UpdateCheckmarks();
}

void RimsEditDialog::ChooseMode(int mode) {
    currentState = mode;
    // 0 moves, 1 turns and 2 scales; UpdateCheckmarks tests the same numbers.
    Rims().ChangeState(mode);
    UpdateCheckmarks();
}

void RimsEditDialog::LockUnlockCamera() {
    isLockedCamera = !isLockedCamera;
    GarageCameraAnimations::ins->LockCameraOrbit(isLockedCamera);
    UpdateCheckmarks();
}

void RimsEditDialog::BackButtonActions() {
    if (isEnabledAddNewPartsDialog) return;
    // Poses are saved first, before the manager leaves editing. RimsDialog, opened at the end,
    // shows the car again.
    Rims().SaveCurrentPoses();
    Rims().ExitFromEditing();
    Editing(false);
    GarageCameraAnimations::ins->EnableCameraOrbit();
    Close();
    Dialogs().Open<RimsDialog>();
}

void RimsEditDialog::OnDialogClose() {
    // Repeats the reset in BackButtonActions for closings that do not come through it, and puts
    // back the camera distance that OnOpen changed.
    Editing(false);
    if (GarageCameraAnimations::ins) GarageCameraAnimations::ins->SetupDfaultClampDistance();
}

} // namespace rz
