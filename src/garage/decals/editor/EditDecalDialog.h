#pragma once

#include "app/dialogs/BaseDialog.h"
#include "garage/decals/DecalSide.h"

namespace rz {

class ColorPicker;
class GetBottomButton;
class Label;
class Slider;

// Edits one decal of the garage's car through the NewDecalsManager. Parameter 0: its DecalData, from the working copy;
// one that is not on the car yet is placed by its side.
class EditDecalDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;
    void BackButtonActions() override;
    void OnDialogClose() override;

    void EnableDisableCustomMovement();
    void EnableMove() { ChooseGizmoMode(0); }
    void EnableRotate() { ChooseGizmoMode(1); }
    void EnableScale() { ChooseGizmoMode(2); }
    void LockUnlockCamera();
    void OnChangeCamPosition(float val);

    void ShowHidePlaces();
    void ChangePlacement(DecalPlacement val);
    void EnableGlass();
    void EnableDisableBed();
    void EnableMirror();
    void LayerUp();
    void LayerDown();
    void ChangeDecalColor(Color color);
    void ResetDecalPos();
    void CloneDecal();
    void RemoveDecal();

private:
    void ChooseGizmoMode(int mode);
    // The car turned over or back: the decal goes under it, and the camera looks at it there.
    void TurnOver(bool underside);
    DecalSide ViewedSide() const;
    void UseGizmo(bool use);
    void SetUpCameraSlider();
    // Both show the state as it is: of the decal, and of this window's own switches.
    void UpdatePlacementUI();
    void ShowControls();

    DecalPlacement currentPlacement = DecalPlacement::NONE;
    bool isShowPlaces = false;
    int currentState = 0;
    // The gizmo has no handles until a mode is chosen.
    bool _modeChosen = false;
    bool isCustomTransfromEnabled = false;
    bool isLockedCamera = true;
    float multiplerCampPos = 2;

    Ref<SceneObject> mirrorCheck, glassCheck, checkBoxBed, bedPanel, bedMoving, copyDecalObj;
    Ref<SceneObject> PlacesPanel, checkboxBody, checkboxChrome, checkboxDetails, checkboxGlasses, checkboxAccessories;
    Ref<SceneObject> customMovementCheckmark, customTransformPanel, moveCheckmark, rotateCheckmark, scaleCheckmark;
    Ref<SceneObject> cameraLockCheckmark, _placesCheckmark;
    Ref<Slider> moveCameraSlider;
    Ref<ColorPicker> _picker;
    Ref<Label> _layer;
    Ref<Label> _hint;
    Ref<GetBottomButton> _underside;
    bool _turnedOver = false;

    BOOST_DESCRIBE_CLASS(EditDecalDialog, (BaseDialog),
                         (EnableDisableCustomMovement, EnableMove, EnableRotate, EnableScale, LockUnlockCamera,
                          OnChangeCamPosition, ShowHidePlaces, EnableGlass, EnableDisableBed, EnableMirror, LayerUp,
                          LayerDown, ResetDecalPos, CloneDecal, RemoveDecal),
                         (),
                         (currentPlacement, isShowPlaces, currentState, isCustomTransfromEnabled, isLockedCamera,
                          multiplerCampPos, mirrorCheck, glassCheck, checkBoxBed, bedPanel, bedMoving, copyDecalObj,
                          PlacesPanel, checkboxBody, checkboxChrome, checkboxDetails, checkboxGlasses,
                          checkboxAccessories, customMovementCheckmark, customTransformPanel, moveCheckmark,
                          rotateCheckmark, scaleCheckmark, cameraLockCheckmark, _placesCheckmark, moveCameraSlider,
                          _picker, _layer, _hint, _underside, _turnedOver))
};

} // namespace rz
