#pragma once

#include "car/paint/CarPainter.h"
#include "car/records/CarData.h"
#include "car/records/TuningRanges.h"
#include "garage/accessories/AccessoriesTransform.h"
#include "garage/decals/DecalTransform.h"
#include "garage/rims/RimsPartTransform.h"
#include "platform/vehicle/VehicleController.h"

namespace rz {

class BackSuspensionController;
class BaseCarController;
class BedDanceController;
class CarAudio;
class CarInput;
class FrontSuspensionController;
class MeshRenderer;
class NetworkPlayerCar;
class SpinLocker;
class WheelAxis;

// On the root of every car: it knows the car's pieces, and has an operation for each value of a record. Each acts at
// once and stores nothing. The wheels are in CarSettingsWheels.cpp, and rims of parts in CarSettingsCustomRims.cpp.
class CarSettings : public Component {
public:
    // The model's own record, for a car that is shown without one.
    CarData carData{.tuning = CarTuningData()};

    // Any of these but `body` may be missing.
    Ref<MeshRenderer> body, body2, body1AdditionalPart, backWheelArch;
    Ref<MeshRenderer> glass, additionalGlass;
    Ref<MeshRenderer> bedBody, bedBody2, bedGlass;
    // A record shows one of each list, by its index.
    std::vector<Ref<MeshRenderer>> specialTuning, coolers, visors;
    std::vector<Ref<MeshRenderer>> chromeAll, texturedDetailsAll, suspensionRenderer;
    Ref<SceneObject> curbFeelers, interior;
    Ref<SceneObject> camHoodView, camWheelView;
    // The accessories' holder stands at the car's origin, the decals' above it, and the attached ones at the bed's
    // pivot.
    Ref<SceneObject> decalsContent, attacheddecalsContent;
    Ref<SceneObject> accessoriesContent, attachedAccessoriesContent;
    // All that goes when the bed is taken off: its meshes, lamps and decals, but not its accessories.
    Ref<SceneObject> bedShell;

    // Front left, front right, back left, back right.
    std::vector<Ref<WheelAxis>> wheelsAxis;
    Ref<SceneObject> backSuspension;
    std::vector<Ref<FrontSuspensionController>> frontSuspension;
    std::vector<Ref<BackSuspensionController>> backSuspensionController;
    Ref<BedDanceController> bedController;
    Ref<VehicleController> controller;
    Ref<BaseCarController> carController;
    Ref<CarInput> standartInput;
    Ref<CarAudio> vehicleAudio;
    Ref<RigidBody> carRigidbody;

    bool isBigCar = false;
    float bigCarRadiusColliderAdd = 0.1f;
    float bigCarRadiusRimAdd = 0.3f;
    bool blockSlabsRims = false;
    float decalOffsetMultipler = 0.65f;

    CarPainter painter{*this};
    std::vector<DecalTransform> decalTransforms;
    std::vector<AccessoriesTransform> accessoriesTransforms;
    std::vector<RimsPartTransform> rimPartsTransforms;
    // What the accessories became when the car was placed in a location.
    std::vector<Ref<SceneObject>> combinedObjectsAccessories;
    // Empty outside a room.
    Ref<NetworkPlayerCar> networkPlayer;
    bool isRemotePlayer = false;
    // CarLights follows it.
    bool frontLights = false;

    void ChangeAllWheelColidersParams();
    void ChangeAllRims(int newWheelID);
    // Also resets the rim sizes.
    void ChangeAllTires(int tyreType);
    // NONE means both axles. A size of -5 or less is not set, and takes `defaultVal`.
    void ChangeRimsSize(float val, WheelPosition side, float defaultVal);
    static float RimsSizeOr(float val, float defaultVal) { return IsUnsetRimsSize(val) ? defaultVal : val; }
    void ChangeRimsWidth(float val, WheelPosition wheelPos);
    void ChangeBackCamberAngle(float angle) { ChangeCamberAngle(angle, WheelPosition::BACK); }
    void ChangeFrontCamberAngle(float angle) { ChangeCamberAngle(angle, WheelPosition::FRONT); }
    void ApplyMaterialsToWheels(const std::shared_ptr<Material>& rim, const std::shared_ptr<Material>& rimAlt);

    void ChangeWheelbaseFront(float val);
    void ChangeWheelbaseBack(float val);
    void ChangeBeamLenght(float val);
    void ChangeFrontUpLiftLimit(float val, bool showChanges);
    void ChangeFrontLiftLimitDown(float val, bool showChanges);
    void ChangeBackUpLiftLimit(float val, bool showChanges);
    void ChangeBackLiftLimitDown(float val, bool showChanges);
    void ChangeFrontLiftAnimationSpeed(float speed);
    void ChangeBackLiftAnimationSpeed(float speed);
    void ChangeSpringStiffness(float damping);
    void ChangeDriftMode(bool isDriftMode);
    void ChangeDrivePower(float driveForce) { controller->maxDriveForce = driveForce; }
    // 0 rear, 1 front, 2 all.
    void ChangeDriveWheels(int wheelDrive);
    void ChangeMaxSteerAngle(float steerAngle) { controller->maxSteerAngle = steerAngle; }

    void ChangeAllCustomRims(const RimData& data, CarData& record);
    void SetupCopyOnAllRims(const RimData& data, CarData& record);
    // Paints a rim whose parts `rimPartsTransforms` links, copies it onto every wheel, and destroys it.
    void CopyRimToWheels(SceneObject& master, CarData& record);
    // For a car in a location, never one being edited: each rim, and each accessory holder, becomes a few meshes of
    // at most 56,400 vertices in its place, and the holder is destroyed with everything below it. No accessory can
    // be added to the car afterwards. Objects deeper than four levels below a holder go with it.
    void CombineRims();
    void BackingAndRemovingMeshes();
    void CombinerRims(SceneObject& combineParrent);
    void Combiner(SceneObject& combineParrent);
    // The objects below, to four levels, each before its own children.
    static std::vector<Ref<SceneObject>> GetAllGameobjects(SceneObject& transformGo);

    void CarInShopInit();
    void CreateCarIcon(const std::string& garageID);

    void OnCreate() override;
    void OnStart() override { ChangeAllWheelColidersParams(); }

private:
    void MakeHolders();
    void ChangeCamberAngle(float angle, WheelPosition axle);
    void ForEachAxis(WheelPosition axle, const std::function<void(WheelAxis&, VehicleSide)>& visit) const;
    float AddedScale() const { return isBigCar ? bigCarRadiusRimAdd : 0; }
    float AddedRadius() const { return isBigCar ? bigCarRadiusColliderAdd : 0; }
    void PutOnAxis(SceneObject& piece) const;
    void PutRim(WheelAxis& axis, SceneObject& rim) const;
    static void SetupSpinOnPart(SpinLocker& locker, WheelAxis& axis);
    std::vector<Ref<SceneObject>> Merge(SceneObject& combineParrent);
    static void FitSpinners(const WheelAxis& axis);

    float defaultPositionFrontWheelbase = 0;
    float defaultPositionBackWheelbase = 0;
    float defaultPosBackSuspension = 0;
    Ref<SceneObject> photoCamHolder;

    BOOST_DESCRIBE_CLASS(CarSettings, (Component),
                         (carData, body, body2, body1AdditionalPart, backWheelArch, glass, additionalGlass, bedBody,
                          bedBody2, bedGlass, specialTuning, coolers, visors, chromeAll, texturedDetailsAll,
                          curbFeelers, interior, camHoodView, camWheelView, decalsContent, attacheddecalsContent,
                          accessoriesContent, attachedAccessoriesContent, combinedObjectsAccessories, wheelsAxis,
                          backSuspension, bedController, controller, carController, isBigCar, bigCarRadiusColliderAdd,
                          bigCarRadiusRimAdd, blockSlabsRims, decalOffsetMultipler, isRemotePlayer, frontLights),
                         (), ())
};

} // namespace rz
