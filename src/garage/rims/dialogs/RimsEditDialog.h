#pragma once

#include "app/dialogs/BaseDialog.h"
#include "car/records/MaterialType.h"

namespace rz {

class ChangeAccessoriesMaterialButton;
class Label;
class Template;

BOOST_DEFINE_ENUM_CLASS(RimsStatus, NONE, NEW, EDIT, CLONE_FROM_CAR);

// Builds a rim of parts on the enlarged base rim: adds parts from the catalogue, moves, turns and scales them with the
// gizmo's handles, mirrors them, makes them spin with the wheel's steering only, and paints them. Parameter 0: the
// RimsStatus; with CLONE_FROM_CAR, parameter 1 is the car's record.
class RimsEditDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;
    void BackButtonActions() override;
    void OnDialogClose() override;

    void LoadAllRimPartsToContent();
    void SelectFirstPart();
    void SelectById(const std::string& uID);
    void UpdatePartsCount();
    void AddNewPart();
    // The catalogue has picked one, or was closed.
    void ShowAfterAdding(std::optional<int> id);
    void Copy();
    void RemovePart();
    void EnableMirror();
    void EnableSpin();
    void ChangeMaterial(MaterialType mat);
    void ShowHideMaterials();
    void EnableMove() { ChooseMode(0); }
    void EnableRotate() { ChooseMode(1); }
    void EnableScale() { ChooseMode(2); }
    void LockUnlockCamera();

private:
    void ChooseMode(int mode);
    void UpdateCheckmarks();

    std::shared_ptr<Template> rimsPartScrollItemViewPrefab;
    Ref<SceneObject> contentParts, materialsPanel, _materialsCheck, mirrorCheck, spinCheck, _emptyNote, _partControls;
    Ref<SceneObject> moveCheckmark, rotateCheckmark, scaleCheckmark, cameraLockCheckmark;
    Ref<Label> rimsPartsCount;
    std::vector<Ref<ChangeAccessoriesMaterialButton>> checkmarksCarMaterial;
    bool isEnabledAddNewPartsDialog = false;
    int currentState = 0;
    bool isLockedCamera = false;
    bool isShowMaterials = false;
    std::string _selected;

    BOOST_DESCRIBE_CLASS(RimsEditDialog, (BaseDialog),
                         (AddNewPart, Copy, RemovePart, EnableMirror, EnableSpin, ShowHideMaterials, EnableMove,
                          EnableRotate, EnableScale, LockUnlockCamera),
                         (),
                         (rimsPartScrollItemViewPrefab, contentParts, materialsPanel, _materialsCheck, mirrorCheck,
                          spinCheck, _emptyNote, _partControls, moveCheckmark, rotateCheckmark, scaleCheckmark,
                          cameraLockCheckmark, rimsPartsCount, checkmarksCarMaterial))
};

} // namespace rz
