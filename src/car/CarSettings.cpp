/*
 * Gives tuning values their effect on the car's suspension, wheels and drive. OnCreate collects
 * the components and notes where the wheels and the rear suspension stand, and has to run before
 * the Change methods, which build on both. Positions are set as the noted place plus or minus the
 * value, not added to the present one, so applying a record again does not shift anything further.
 * OnCreate also makes the holders for accessories, and CreateCarIcon photographs the car for the
 * garage.
 */
#include "car/CarSettings.h"

#include "car/bed/BedDanceController.h"
#include "car/hydraulics/BackSuspensionController.h"
#include "car/hydraulics/BaseCarController.h"
#include "car/hydraulics/FrontSuspensionController.h"
#include "car/hydraulics/NewFrontSuspensionController.h"
#include "car/rig/CarRig.h"
#include "car/vehicle/CarAudio.h"
#include "car/vehicle/CarInput.h"
#include "car/wheels/DampingColibrator.h"
#include "car/wheels/WheelAxis.h"
#include "garage/icons/RenderTextureToIcon.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {
namespace {

// Replaces one local coordinate and keeps the other two; axis 0 is x and 2 is z.
void MoveAlong(SceneObject& object, int axis, float to) {
    Vector3 position = object.LocalPosition();
    position[axis] = to;
    object.SetLocalPosition(position);
}

SceneObject& MakeChild(std::string name, SceneObject& parent) {
    SceneObject& child = SceneObject::Create(std::move(name), parent);
    // A new object does not take its parent's layer by itself here, so it is copied to have the
    // child treated like the part it hangs on.
    child.SetLayer(parent.GetLayer());
    return child;
}

} // namespace

RZ_COMPONENT(CarSettings);

void CarSettings::OnCreate() {
    carRigidbody = GetComponent<RigidBody>();
    controller = GetComponent<VehicleController>();
    carController = GetComponent<BaseCarController>();
    vehicleAudio = GetComponent<CarAudio>();
    standartInput = GetComponent<CarInput>();
    // Both suspension lists come from the input component, so that has to be found first.
    frontSuspension = standartInput->suspensionControllersFront;
    backSuspensionController = standartInput->suspensionControllersBack;
    suspensionRenderer = GetComponent<CarRig>()->suspensionRenderers;

    // One side serves as the measure for both: the front wheels mirror this x, and the back ones
    // share the z below. A model with too few controllers makes at() throw here instead of failing
    // later.
    defaultPositionFrontWheelbase = frontSuspension.at(0)->Object().LocalPosition().x;
    defaultPositionBackWheelbase = backSuspensionController.at(1)->Object().Child(0).LocalPosition().z;
    defaultPosBackSuspension = backSuspension->LocalPosition().z;
    MakeHolders();
}

void CarSettings::MakeHolders() {
    accessoriesContent = MakeChild("accessoriesContent", *decalsContent->Parent());
    // A model without this holder has no bed to wrap. Its bedShell stays unset, which SetupBed
    // checks for.
    if (!attacheddecalsContent) return;
    SceneObject& bed = *attacheddecalsContent->Parent();
    // Listed before the shell is made, so that the shell is not among the pieces moved into it.
    const std::vector<SceneObject*> pieces = bed.Children();
    bedShell = MakeChild("bedShell", bed);
    for (SceneObject* piece : pieces) piece->SetParent(bedShell, SceneObject::Keep::LocalPose);
    // Made after the move, so it stays outside the shell, and switching the shell off leaves these
    // accessories active.
    attachedAccessoriesContent = MakeChild("attachedAccessoriesContent", bed);
}

void CarSettings::ChangeWheelbaseFront(float val) {
    MoveAlong(frontSuspension.at(0)->Object(), 0, defaultPositionFrontWheelbase + val);
    // The mirror image of the other side: a noted x of 0.7 and a value of 0.05 give 0.75 and
    // -0.75.
    MoveAlong(frontSuspension.at(1)->Object(), 0, -(defaultPositionFrontWheelbase + val));
}

// The differential hangs midway between the wheels, and so stays in the middle by itself.
void CarSettings::ChangeWheelbaseBack(float val) {
    // The value is subtracted, so a larger one moves the wheels towards smaller z: from -1.5, a
    // value of 0.1 gives -1.6.
    for (const auto& back : backSuspensionController)
        MoveAlong(back->Object().Child(0), 2, defaultPositionBackWheelbase - val);
}

void CarSettings::ChangeBeamLenght(float val) {
    MoveAlong(*backSuspension, 2, defaultPosBackSuspension + val);
}

void CarSettings::ChangeFrontUpLiftLimit(float val, bool showChanges) {
    for (const auto& front : frontSuspension) {
        // Storing the limit is enough at the front. The back controllers also have to work out
        // their target positions anew.
        front->newController->liftUpPosition = val;
        if (showChanges) front->newController->ShowLiftUpLimit();
    }
}

void CarSettings::ChangeFrontLiftLimitDown(float val, bool showChanges) {
    for (const auto& front : frontSuspension) {
        front->newController->liftDownPosition = val;
        if (showChanges) front->newController->ShowLiftDownLimit();
    }
}

void CarSettings::ChangeBackUpLiftLimit(float val, bool showChanges) {
    for (const auto& back : backSuspensionController) {
        back->upOffset = val;
        // Has to follow the new offset and precede the preview, which would otherwise show the old
        // limit.
        back->UpdateTargetPositions();
        if (showChanges) back->ShowLiftUpLimit();
    }
}

void CarSettings::ChangeBackLiftLimitDown(float val, bool showChanges) {
    for (const auto& back : backSuspensionController) {
        back->downOffset = val;
        back->UpdateTargetPositions();
        if (showChanges) back->ShowLiftDownLimit();
    }
}

void CarSettings::ChangeFrontLiftAnimationSpeed(float speed) {
    for (const auto& front : frontSuspension) front->newController->speedLifting = speed;
}

void CarSettings::ChangeBackLiftAnimationSpeed(float speed) {
    for (const auto& back : backSuspensionController) back->speedLifting = speed;
}

void CarSettings::ChangeSpringStiffness(float damping) {
    // The value ends up as the upper limit of the damping, held by a component beside each wheel's
    // collider.
    for (const auto& axis : wheelsAxis) axis->wheelCollider->GetComponent<DampingColibrator>()->maxDamping = damping;
}

void CarSettings::ChangeDriftMode(bool isDriftMode) {
    // The three driving aids are switched together: drift mode turns them all off, and leaving it
    // turns them all on.
    controller->stabilityControl = controller->antiLockBrakes = controller->tractionControl = !isDriftMode;
}

void CarSettings::ChangeDriveWheels(int wheelDrive) {
    for (VehicleWheel& wheel : controller->wheels) {
        // A wheelDrive of 0 drives the back wheels, 1 the front ones and 2 both. With 1, a front
        // wheel has `alone` = 1 and is driven, while a back wheel has 0 and is not. A wheel at
        // NONE is left undriven whatever the value.
        const int alone = wheel.sidePos == WheelPosition::FRONT ? 1 : 0;
        wheel.drive = wheel.sidePos != WheelPosition::NONE && (wheelDrive == alone || wheelDrive == 2);
    }
}

void CarSettings::CarInShopInit() {
    if (bedController) bedController->DemonstrationMode();
}

void CarSettings::CreateCarIcon(const std::string& garageID) {
    // The holder is made for the first picture and then kept. As a child of the car it moves along
    // with it, so later pictures have the same view.
    if (!photoCamHolder) {
        photoCamHolder = MakeChild("camHolder", Object());
        photoCamHolder->SetLocalPosition({-2.9f, 1.58f, 4.76f});
        photoCamHolder->SetLocalEuler({9.2f, 143, -1.2f});
    }
    Instantiate("Prefabs/PhotoCam", photoCamHolder).GetComponent<RenderTextureToIcon>()->MakeIcon(garageID);
}

} // namespace rz
