#pragma once

#include "app/dialogs/BaseDialog.h"
#include "car/records/MaterialType.h"
#include "garage/accessories/AccessoriesTransform.h"

namespace rz {

class ChangeAccessoriesMaterialButton;
class Label;
class TextField;

// Moves, turns and scales several accessories together about their middle, gives them a material or removes them.
// Parameter 0: their records. It leads back to the accessory list.
class AccessoriesGroupEditDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;

    void MoveGroup() { ChangeMoveGroupState(0); }
    void RotateGroup() { ChangeMoveGroupState(1); }
    void ScaleGroup() { ChangeMoveGroupState(2); }
    // The active mode's button again ends it.
    void ChangeMoveGroupState(int state);
    void PlusScale() { StepScale(0.1f); }
    void MinusScale() { StepScale(-0.1f); }
    void OnChangeScaleInput(const std::string& text);
    // When typing ends, the field shows the scale that was taken.
    void ShowScale();
    void ShowHideMaterials();
    void ChangeMaterial(MaterialType mat);
    void RemoveAccessories();
    void LockUnlockCamera();
    // Ends the mode, so that the group takes the poses as they are.
    void SaveGroup();

    const std::vector<AccessoriesData>& Selection() const { return selectedAcc; }

    std::vector<AccessoriesTransform> GetSelectedAccTransforms() const;

private:
    static constexpr int none = 3;

    void StepScale(float step);
    // How far the group's scale goes, either way, with every part inside what is drawn.
    float LeastGroupScale() const;
    float MostGroupScale() const;
    void UpdateCheckmarks();

    std::vector<AccessoriesData> selectedAcc;
    std::vector<AccessoriesTransform> groupMovingTransforms;
    int currentState = none;
    int lastState = none;
    bool isShowMaterials = false;
    bool isLockedCamera = false;
    Ref<SceneObject> moveCheckmark, rotateCheckmark, scaleCheckmark, editScalePanel, materialsPanel, _materialsCheck;
    Ref<SceneObject> cameraLockCheckmark;
    Ref<TextField> scaleinputField;
    Ref<Label> _hint;
    std::vector<Ref<ChangeAccessoriesMaterialButton>> checkmarksCarMaterial;

    BOOST_DESCRIBE_CLASS(AccessoriesGroupEditDialog, (BasePopUpDialog),
                         (MoveGroup, RotateGroup, ScaleGroup, PlusScale, MinusScale, OnChangeScaleInput, ShowScale,
                          ShowHideMaterials, RemoveAccessories, LockUnlockCamera, SaveGroup),
                         (),
                         (currentState, lastState, isShowMaterials, isLockedCamera, moveCheckmark, rotateCheckmark,
                          scaleCheckmark, editScalePanel, materialsPanel, _materialsCheck, cameraLockCheckmark,
                          scaleinputField, _hint, checkmarksCarMaterial))
};

} // namespace rz
