/*
 * Edits several accessories as one body. The dialog keeps the chosen records; entering a mode
 * looks up their links on the car and has the manager build a group mover for them, and leaving it
 * hands those links back through ExitFromGroupMoving. currentState is 0 to move, 1 to turn, 2 to
 * scale or none, while lastState remembers which mode the mover was last built for, because the
 * exit has to be told. The scale buttons and the number field work on the manager's groupRotator,
 * and only in scale mode.
 */
#include "garage/accessories/editor/AccessoriesGroupEditDialog.h"

#include <algorithm>

#include "app/dialogs/IDialogManager.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/records/PartScale.h"
#include "garage/accessories/AccessoriesGizmos.h"
#include "garage/accessories/AccessoriesManager.h"
#include "garage/accessories/editor/ChangeAccessoriesMaterialButton.h"
#include "garage/accessories/groups/SaveAcsGroupDialog.h"
#include "garage/accessories/lists/AccessoriesDialog.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "platform/core/Text.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace rz {
namespace {

// At 0 the parts could not be shown, so neither a step nor a typed number goes nearer to it than this.
constexpr float smallestScale = 0.1f;

AccessoriesManager& Accessories() {
    return *AccessoriesManager::ins;
}

} // namespace

RZ_COMPONENT(AccessoriesGroupEditDialog);

void AccessoriesGroupEditDialog::OnOpen(const Params& param) {
    // A missing parameter counts as an empty selection.
    selectedAcc = param.Get<std::vector<AccessoriesData>>(0).value_or(std::vector<AccessoriesData>{});
    GarageCameraAnimations::ins->SetupDecalsClampDistance();
    // With mixed materials the tick shows the first record's, and an empty selection ticks NONE.
    const MaterialType worn = selectedAcc.empty() ? MaterialType::NONE : selectedAcc.front().matType;
    for (const Ref<ChangeAccessoriesMaterialButton>& button : checkmarksCarMaterial) button->ShowTick(worn);
    UpdateCheckmarks();
}

std::vector<AccessoriesTransform> AccessoriesGroupEditDialog::GetSelectedAccTransforms() const {
    std::vector<AccessoriesTransform> links;
    CarSettings& car = *CarManager::ins->lastSpawnedCar;
    for (const AccessoriesData& record : selectedAcc) {
        // Records with no link on the car are left out, so the result can be shorter than the
        // selection. The links are copies.
        if (const AccessoriesTransform* link = AccessoriesManager::LinkOf(car, record.uID)) links.push_back(*link);
    }
    return links;
}

void AccessoriesGroupEditDialog::UpdateCheckmarks() {
    moveCheckmark->SetActive(currentState == 0);
    rotateCheckmark->SetActive(currentState == 1);
    scaleCheckmark->SetActive(currentState == 2);
    editScalePanel->SetActive(currentState == 2);
    materialsPanel->SetActive(isShowMaterials);
    _materialsCheck->SetActive(isShowMaterials);
    cameraLockCheckmark->SetActive(isLockedCamera);
    static constexpr const char* hints[] = {"Drag an arrow to move them", "Drag a ring to turn them about their middle",
                                            "Scale them together", "Choose how to move them"};
    _hint->SetTranslated(hints[std::clamp(currentState, 0, none)]);
    if (currentState == 2) ShowScale();
}

void AccessoriesGroupEditDialog::ChangeMoveGroupState(int state) {
    // Pressing the active mode's button again ends the mode and builds no new mover.
    if (state == currentState) {
        lastState = state;
        currentState = none;
        Accessories().ExitFromGroupMoving(groupMovingTransforms, lastState);
        return UpdateCheckmarks();
    }
    currentState = state;
    // The old mover goes before the new one is built, and lastState must still name the old mode
    // here. From moving to scaling, the exit gets 0, CreateGroupMover gets 2, and only then does
    // lastState become 2.
    Accessories().ExitFromGroupMoving(groupMovingTransforms, lastState);
    // Looked up again for each mode, as the links held so far are copies from before the last one.
    // The scale limits below are worked out from these.
    groupMovingTransforms = GetSelectedAccTransforms();
    Accessories().CreateGroupMover(groupMovingTransforms, state);
    lastState = state;
    UpdateCheckmarks();
}

float AccessoriesGroupEditDialog::LeastGroupScale() const {
    // Finds the shortest side of any part, ignoring the sign that mirrored parts carry. Were
    // LeastPartScale 0.2 and that side 0.5, the group could shrink to 0.4.
    float smallest = MostPartScale;
    for (const AccessoriesTransform& link : groupMovingTransforms) {
        const Vector3 size = glm::abs(link.data.scale);
        smallest = std::min({smallest, size.x, size.y, size.z});
    }
    // Capped by the largest scale, so that the lower limit never passes the upper one when the
    // parts differ greatly in size.
    return std::min(std::max(smallestScale, LeastPartScale / smallest), MostGroupScale());
}

float AccessoriesGroupEditDialog::MostGroupScale() const {
    // The longest side sets the upper limit: were MostPartScale 10 and that side 2, the group
    // could grow to 5.
    float largest = LeastPartScale;
    for (const AccessoriesTransform& link : groupMovingTransforms) {
        const Vector3 size = glm::abs(link.data.scale);
        largest = std::max({largest, size.x, size.y, size.z});
    }
    return MostPartScale / largest;
}

void AccessoriesGroupEditDialog::ShowScale() {
    if (const Ref<SceneObject>& rotator = Accessories().groupRotator; rotator && currentState == 2) {
        // Set without notifying, so that showing the scale does not count as typing it.
        scaleinputField->SetTextWithoutNotify(fmt::format("{:.2f}", rotator->LocalScale().x));
    }
}

// A typed number below zero mirrors them; a step stops short of zero on either side.
void AccessoriesGroupEditDialog::StepScale(float step) {
    const Ref<SceneObject>& rotator = Accessories().groupRotator;
    if (!rotator || currentState != 2) return;
    const float scale = rotator->LocalScale().x;
    float stepped = scale + step;
    // The small tolerance forgives rounding from repeated steps. The sign test catches a step that
    // jumps over zero and lands far enough out to pass the first test, such as 0.05 to -0.05 with
    // a limit of 0.02.
    if (std::abs(stepped) < LeastGroupScale() - 1e-4f || (stepped > 0) != (scale > 0)) {
        stepped = std::copysign(LeastGroupScale(), scale);
    }
    // Only the size is capped and the sign is put back, so with a largest scale of 5 a step to
    // -5.05 gives -5.
    stepped = std::copysign(std::min(std::abs(stepped), MostGroupScale()), stepped);
    rotator->SetLocalScale(Vector3(stepped));
    scaleinputField->SetTextWithoutNotify(fmt::format("{:.2f}", stepped));
}

// A number past the largest scale stands for it, which the field shows once typing ends.
void AccessoriesGroupEditDialog::OnChangeScaleInput(const std::string& text) {
    const Ref<SceneObject>& rotator = Accessories().groupRotator;
    const std::optional<float> value = Text::ToNumber<float>(Text::Trim(text));
    if (!rotator || currentState != 2 || !value || !std::isfinite(*value)) return;
    // Too small a number is ignored rather than raised to the limit: while 0.5 is being typed the
    // text is 0 at first, and the parts should not jump at that.
    if (std::abs(*value) < LeastGroupScale()) return;
    rotator->SetLocalScale(Vector3(std::copysign(std::min(std::abs(*value), MostGroupScale()), *value)));
}

void AccessoriesGroupEditDialog::ShowHideMaterials() {
    isShowMaterials = !isShowMaterials;
    UpdateCheckmarks();
}

void AccessoriesGroupEditDialog::ChangeMaterial(MaterialType mat) {
    Accessories().ChangeMaterial(mat, selectedAcc);
    // The dialog's records are its own copies, so they are updated too, or Selection would hand
    // out the old material.
    for (AccessoriesData& record : selectedAcc) record.matType = mat;
    for (const Ref<ChangeAccessoriesMaterialButton>& button : checkmarksCarMaterial) button->ShowTick(mat);
    CarManager::ins->lastSpawnedCar->painter.ReloadCurrentCar();
}

void AccessoriesGroupEditDialog::RemoveAccessories() {
    // The mover is taken down while its parts still exist. Both lists are then emptied, so that
    // the exit in OnDialogClose finds no removed part.
    Accessories().ExitFromGroupMoving(groupMovingTransforms, lastState);
    groupMovingTransforms.clear();
    for (const AccessoriesData& record : selectedAcc) Accessories().RemoveAccessoriesByID(record.uID);
    selectedAcc.clear();
    BackButtonActions();
}

void AccessoriesGroupEditDialog::LockUnlockCamera() {
    isLockedCamera = !isLockedCamera;
    GarageCameraAnimations::ins->LockCameraOrbit(isLockedCamera);
    UpdateCheckmarks();
}

void AccessoriesGroupEditDialog::SaveGroup() {
    // Passing the current mode acts as a second press of its button, which ends it.
    if (currentState != none) ChangeMoveGroupState(currentState);
    Dialogs().Open<SaveAcsGroupDialog>();
}

void AccessoriesGroupEditDialog::OnDialogClose() {
    // The links are looked up anew from the selection, which is empty after a removal.
    Accessories().ExitFromGroupMoving(GetSelectedAccTransforms(), lastState);
    Dialogs().Open<AccessoriesDialog>();
    if (AccessoriesGizmos::ins) AccessoriesGizmos::ins->RemoveTarget();
    GarageCameraAnimations::ins->EnableCameraOrbit();
    GarageCameraAnimations::ins->SetupDfaultClampDistance();
}

} // namespace rz
