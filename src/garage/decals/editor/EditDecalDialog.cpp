/*
 * Runs the editor window for one decal. Its methods pass each change to the NewDecalsManager
 * singleton, and UpdatePlacementUI then reads the selected decal back to redraw the checkmarks and
 * the layer text. The window's own switches, such as the camera lock and the gizmo, are drawn by
 * ShowControls instead. OnOpen has to select or create the decal before the other methods have
 * anything to act on, and OnDialogClose resets the modes that were set in the shared singletons.
 */
#include "garage/decals/editor/EditDecalDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessoriesGizmos.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/colors/ColorPicker.h"
#include "garage/decals/DecalSelector.h"
#include "garage/decals/NewDecalsManager.h"
#include "garage/decals/lists/DecalsDialog.h"
#include "garage/hub/GetBottomButton.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace rz {
namespace {

// A camera that slid further towards an end of the car would cut into it.
constexpr float nearestToAnEnd = 0.45f;

NewDecalsManager& Decals() {
    return *NewDecalsManager::ins;
}

GarageCameraAnimations& Views() {
    return *GarageCameraAnimations::ins;
}

} // namespace

RZ_COMPONENT(EditDecalDialog);

void EditDecalDialog::OnOpen(const Params& param) {
    const DecalData decal = param.Get<DecalData>(0).value();
    CarSettings& car = *CarManager::ins->lastSpawnedCar;
    Decals().isEditing = true;
    // False means that the car does not carry this uID yet, as after a choice in the catalogue, so
    // the decal is created at its layer in the working copy.
    if (!Decals().EditCurrentDecal(decal.uID)) {
        Decals().InstanceNewDecal(car, decal, NewDecalsManager::GetDecalLayer(TunedCar(), decal), true);
    }
    Views().SetupDecalsClampDistance();
    Views().SetSide(GetOriginalSide(decal.decalSide));
    SetUpCameraSlider();

    for (const auto& control : {bedPanel, bedMoving}) control->SetActive(bool(car.bedBody));
    // The sliders are filled before the subscription below, so a change raised while filling them
    // cannot come back as an edit of the decal.
    _picker->UpdateSliders(decal.color.WithAlpha(1));
    _picker->OnChangeColor.Subscribe(this, &EditDecalDialog::ChangeDecalColor);
    _underside->flipped.Subscribe(this, &EditDecalDialog::TurnOver);
    UpdatePlacementUI();
    ShowControls();
}

void EditDecalDialog::BackButtonActions() {
    Close();
    Dialogs().Open<DecalsDialog>();
}

void EditDecalDialog::OnDialogClose() {
    Decals().ExitFromEditingDecal();
    Decals().isEditing = Decals().isCameraFree = false;
    UseGizmo(false);
    CarManager::ins->ShowCarBottomAndFreeze(false);
    // The camera singleton may be null when the window closes, so it is checked here though OnOpen
    // uses it directly.
    if (GarageCameraAnimations::ins) Views().SetupDfaultClampDistance();
}

void EditDecalDialog::UpdatePlacementUI() {
    const DecalTransform* decal = Decals().SelectedDecal();
    // With nothing selected the controls keep what they last showed.
    if (!decal) return;
    currentPlacement = GetPlacementFromDecal(decal->data);
    checkboxBody->SetActive(currentPlacement == DecalPlacement::BODY);
    checkboxChrome->SetActive(currentPlacement == DecalPlacement::CHROME);
    checkboxGlasses->SetActive(currentPlacement == DecalPlacement::GLASSES);
    checkboxDetails->SetActive(currentPlacement == DecalPlacement::DETAILS);
    checkboxAccessories->SetActive(currentPlacement == DecalPlacement::ACCESSORIES);
    glassCheck->SetActive(IsDecalOnGlass(decal->data));
    mirrorCheck->SetActive(decal->data.mirror);
    // OnOpen hides bedPanel on a car without a bed, so a decal that carries the bed flag shows no
    // tick there.
    checkBoxBed->SetActive(decal->data.bed && bedPanel->ActiveSelf());
    // Layers count from 0 in the data and from 1 on screen: index 0 among five decals reads "Layer
    // 1 of 5".
    _layer->SetTranslated("Layer {0} of {1}", NewDecalsManager::GetDecalLayer(TunedCar(), decal->data) + 1,
                          TunedBuild().decals.size());
}

void EditDecalDialog::ShowControls() {
    const bool gizmo = isCustomTransfromEnabled;
    PlacesPanel->SetActive(isShowPlaces);
    _placesCheckmark->SetActive(isShowPlaces);
    customMovementCheckmark->SetActive(gizmo);
    customTransformPanel->SetActive(gizmo);
    copyDecalObj->SetActive(!gizmo);
    moveCameraSlider->Object().Parent()->SetActive(!gizmo);
    moveCameraSlider->SetInteractable(isLockedCamera);
    // currentState alone is not enough for a tick: it starts at 0 and keeps the last mode after
    // the gizmo is switched off, when no mode is chosen.
    moveCheckmark->SetActive(_modeChosen && currentState == 0);
    rotateCheckmark->SetActive(_modeChosen && currentState == 1);
    scaleCheckmark->SetActive(_modeChosen && currentState == 2);
    cameraLockCheckmark->SetActive(isLockedCamera);
    if (gizmo) return _hint->SetTranslated(_modeChosen ? "Drag a handle" : "Choose what the handles do");
    _hint->SetTranslated(isLockedCamera ? "Drag to move · pinch or scroll to resize · twist or right-drag to turn"
                                        : "Look around, then lock the camera to move the decal");
}

void EditDecalDialog::EnableDisableCustomMovement() {
    UseGizmo(!isCustomTransfromEnabled);
    ShowControls();
}

// Switches the gizmo for this window, the manager and the accessories' gizmos together, so they
// agree on who is editing. The mode has to be chosen again after each switch.
void EditDecalDialog::UseGizmo(bool use) {
    Decals().IsEnabledCustomTransformEdit = isCustomTransfromEnabled = use;
    _modeChosen = false;
    if (AccessoriesGizmos::ins) {
        AccessoriesGizmos::ins->editing = use;
        AccessoriesGizmos::ins->RemoveTarget();
    }
    // The old selection goes in both cases, and only an enabled gizmo selects the decal anew.
    // OnDialogClose relies on this to leave nothing selected.
    DecalSelector::ins->DeselectDecal();
    if (use) DecalSelector::ins->SelectDecal();
}

void EditDecalDialog::ChooseGizmoMode(int mode) {
    currentState = mode;
    _modeChosen = true;
    Decals().ChangeState(mode);
    ShowControls();
}

void EditDecalDialog::LockUnlockCamera() {
    isLockedCamera = !isLockedCamera;
    Decals().isCameraFree = !isLockedCamera;
    if (isLockedCamera) {
        Views().DisableCameraOrbit(false);
    } else {
        Views().CameraToNormalPos();
    }
    ShowControls();
}

void EditDecalDialog::TurnOver(bool underside) {
    _turnedOver = underside;
    if (underside) Decals().TurnToUnderside();
    // A free camera stays where the player put it; only a locked one follows the car as it turns.
    if (isLockedCamera) underside ? Views().UndersideAnimation() : Views().SetSide(Decals().lastSide);
    // This reads _turnedOver through ViewedSide, so the flag has to be set before it.
    SetUpCameraSlider();
    UpdatePlacementUI();
    DecalSelector::ins->DeselectDecal();
    if (isCustomTransfromEnabled) DecalSelector::ins->SelectDecal();
}

// The underside counts as LEFT, which gives it the full slider range, unreversed, and horizontal
// camera movement.
DecalSide EditDecalDialog::ViewedSide() const {
    return _turnedOver ? DecalSide::LEFT : GetOriginalSide(Decals().lastSide);
}

// Chooses the range so that OnChangeCamPosition gets a position of at most 1 after multiplying.
// With a multiplier of 2 the slider runs from 0 to 0.5 along the car, and from 0.225 to 0.5 at the
// front or back, which gives positions from 0.45 to 1. The multiplier must not be zero.
void EditDecalDialog::SetUpCameraSlider() {
    const DecalSide side = ViewedSide();
    const bool atAnEnd = side == DecalSide::FRONT || side == DecalSide::BACK;
    const float first = (atAnEnd ? nearestToAnEnd : 0) / multiplerCampPos;
    const float last = 1 / multiplerCampPos;
    // From the right and from above, the front of the car is on the right.
    const bool frontOnRight = side == DecalSide::RIGHT || side == DecalSide::TOP;
    moveCameraSlider->SetRange(frontOnRight ? last : first, frontOnRight ? first : last);
    // Along the car the slider starts in the middle, 0.25 for a position of 0.5; at an end it
    // starts at position 1. Without the silent setter this would run OnChangeCamPosition and move
    // the camera.
    moveCameraSlider->SetValueWithoutNotify(atAnEnd ? last : last / 2);
}

void EditDecalDialog::OnChangeCamPosition(float val) {
    const DecalSide side = ViewedSide();
    const float t = multiplerCampPos * val;
    // The camera may have been turned since.
    _turnedOver ? Views().UndersideAnimation() : Views().SetSide(side);
    // The ends have camera movements of their own; the other sides and the underside share the
    // horizontal one.
    if (side == DecalSide::BACK) return Views().ChangeBackPosition(t);
    if (side == DecalSide::FRONT) return Views().ChangeFrontPosition(t);
    Views().ChangeHorizontalPosition(t);
}

void EditDecalDialog::ShowHidePlaces() {
    isShowPlaces = !isShowPlaces;
    ShowControls();
}

void EditDecalDialog::ChangePlacement(DecalPlacement val) {
    // The manager may settle on something else than was asked, so the checkmarks are read back
    // from the decal and not set from val.
    Decals().SelectPlacement(val);
    UpdatePlacementUI();
}

void EditDecalDialog::EnableGlass() {
    Decals().EnableDisableGlass();
    UpdatePlacementUI();
}

void EditDecalDialog::EnableDisableBed() {
    Decals().EnableDisableBedDecals();
    UpdatePlacementUI();
}

void EditDecalDialog::EnableMirror() {
    Decals().EnableDisableMirror();
    UpdatePlacementUI();
}

void EditDecalDialog::LayerUp() {
    Decals().DecalLayerUp();
    UpdatePlacementUI();
}

void EditDecalDialog::LayerDown() {
    Decals().DecalLayerDown();
    UpdatePlacementUI();
}

void EditDecalDialog::ChangeDecalColor(Color color) {
    Decals().ChangeCurrentDecalColor(color);
}

void EditDecalDialog::ResetDecalPos() {
    Decals().RepositionByDefault();
    DecalSelector::ins->SelectDecal();
}

void EditDecalDialog::CloneDecal() {
    if (!Decals().CheckRoomForDecal()) return;
    Decals().CloneCurrentDecalGarageTuning();
    // ShowControls hides copyDecalObj while the gizmo is on, so no gizmo selection has to be
    // restored here.
    DecalSelector::ins->DeselectDecal();
    UpdatePlacementUI();
}

void EditDecalDialog::RemoveDecal() {
    // Removal comes first, because BackButtonActions opens the list, which is filled from the
    // working copy as it opens.
    Decals().RemoveCurrentDecal();
    BackButtonActions();
}

} // namespace rz
