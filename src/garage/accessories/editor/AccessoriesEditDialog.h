#pragma once

#include "app/dialogs/BaseDialog.h"
#include "car/records/MaterialType.h"
#include "garage/accessories/AccessoriesData.h"

namespace rz {

class GetBottomButton;
class ChangeAccessoriesMaterialButton;
class Label;

// Moves, turns and scales one accessory of the garage's car with the gizmo's handles, and sets its mirror, bed and
// material. Parameter 0: its AccessoriesData; one that is not on the car yet is built at the container's origin, inside
// the body, so it blinks through the body until it is first moved.
class AccessoriesEditDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;
    void BackButtonActions() override;
    void OnDialogClose() override;
    void OnLateFrame() override;

    void EnableMove() { ChooseMode(0); }
    void EnableRotate() { ChooseMode(1); }
    void EnableScale() { ChooseMode(2); }
    void ChangeMaterial(MaterialType mat);
    void ShowHideMaterials();
    void LockUnlockCamera();
    void EnableMirror();
    void EnableDisableBed();
    void Copy();
    void RemoveAccessories();

private:
    void ChooseMode(int mode);
    void UpdateCheckmarks();
    void UpdateLockCamera();
    void EndFresh();
    // The car turned over: the camera turns to its underside.
    static void TurnOver(bool underside);

    AccessoriesData data;
    int currentState = 0;
    bool isLockedCamera = false;
    bool isShowMaterials = false;
    // A new part that has not been moved yet, and blinks.
    bool _fresh = false;
    // It could not be built, so it has no link and nothing to edit.
    bool _unbuildable = false;
    // Unbuilt for want of a model, rather than for a place that cannot be shown.
    bool _modelless = false;
    Ref<SceneObject> moveCheckmark, rotateCheckmark, scaleCheckmark, cameraLockCheckmark;
    Ref<SceneObject> bedButton, checkBoxBed, mirrorCheck, materialsPanel, _materialsCheck;
    std::vector<Ref<ChangeAccessoriesMaterialButton>> checkmarksCarMaterial;
    Ref<Label> _hint;
    Ref<GetBottomButton> _underside;

    BOOST_DESCRIBE_CLASS(AccessoriesEditDialog, (BaseDialog),
                         (EnableMove, EnableRotate, EnableScale, ShowHideMaterials, LockUnlockCamera, EnableMirror,
                          EnableDisableBed, Copy, RemoveAccessories),
                         (),
                         (data, currentState, isLockedCamera, isShowMaterials, moveCheckmark, rotateCheckmark,
                          scaleCheckmark, cameraLockCheckmark, bedButton, checkBoxBed, mirrorCheck, materialsPanel,
                          _materialsCheck, checkmarksCarMaterial, _hint, _underside, _fresh, _unbuildable, _modelless))
};

} // namespace rz
