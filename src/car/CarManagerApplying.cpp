/*
 * Turns a record into a finished car: the record is completed from the car's own one, then its
 * values are handed to the car's setters, the accessories, the painter and the decals.
 * LoadAndApplyCarData serves the player's and the dealer's cars, and also updates the manager's
 * records and the checkout's working copy. ApplyToRival makes much the same build for other cars
 * and writes none of those records. The two methods for tuning read the checkout's copy and apply
 * it to lastSpawnedCar, so they do nothing while no car is shown.
 */
#include "car/CarManager.h"

#include "car/CarSettings.h"
#include "car/hydraulics/BaseCarController.h"
#include "car/loading/CarResourcesManager.h"
#include "car/records/CompleteRecord.h"
#include "car/vehicle/CarAudio.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessoriesManager.h"
#include "garage/decals/NewDecalsManager.h"
#include "platform/render/MeshRenderer.h"

namespace rz {
namespace {

constexpr float unsetRimsSize = 0.2f;

// Changes the record that is passed in, so both callers work on their own by-value copy. It has to
// come before the build, which reads the values without checking for gaps.
void Complete(CarData& data, const CarSettings& car) {
    CompleteRecord(data, car.carData);
    car.painter.CompletePaintParams(data);
}

void ApplyRimsAndTires(CarSettings& car, CarData& data) {
    const CarTuningData& build = data.Tuning();
    // An empty parts list means a whole set, chosen by rimsID; otherwise the rims are put together
    // from the listed parts.
    if (build.customRims.parts.empty()) {
        // Leaves no entries from part-built rims behind when a whole set takes their place.
        car.rimPartsTransforms.clear();
        car.ChangeAllRims(build.rimsID);
    } else {
        car.ChangeAllCustomRims(build.customRims, data);
    }
    car.ChangeAllTires(build.TyreType);
}

void ApplyWheelSizes(CarSettings& car, const CarTuningData& build) {
    car.ChangeRimsSize(build.rimsSize, WheelPosition::FRONT, unsetRimsSize);
    // The back falls back on the front's size, and on 0.2 only if that is unset as well.
    car.ChangeRimsSize(build.rimsSizeB, WheelPosition::BACK, CarSettings::RimsSizeOr(build.rimsSize, unsetRimsSize));
    car.ChangeRimsWidth(build.rimsWidthFront, WheelPosition::FRONT);
    car.ChangeRimsWidth(build.rimsWidthBack, WheelPosition::BACK);
}

void ApplyChassis(CarSettings& car, const CarTuningData& build) {
    car.ChangeBackCamberAngle(build.cambBack);
    car.ChangeFrontCamberAngle(build.cambFront);
    car.ChangeWheelbaseBack(build.wbBack);
    car.ChangeWheelbaseFront(build.wbFront);
    car.ChangeBeamLenght(build.beamsLenght);
    // The limits are set with showChanges off, because applying a whole record should not
    // demonstrate each limit on the suspension.
    car.ChangeFrontUpLiftLimit(build.lftFrontUp, false);
    car.ChangeFrontLiftLimitDown(build.lftFrontDown, false);
    car.ChangeBackUpLiftLimit(build.lftBackUp, false);
    car.ChangeBackLiftLimitDown(build.lftBackDown, false);
    car.ChangeDriftMode(build.drift);
    car.ChangeDrivePower(static_cast<float>(build.power));
    car.ChangeDriveWheels(build.driveW);
    car.ChangeMaxSteerAngle(static_cast<float>(build.steerAng));
    car.ChangeFrontLiftAnimationSpeed(build.fSusSpd);
    car.ChangeBackLiftAnimationSpeed(build.bSusSpd);
    car.ChangeSpringStiffness(build.srngStfns);
}

// With three parts and index 1, just the second is active. An index outside the list, such as -1,
// matches no part and so hides them all.
void ShowOne(const std::vector<Ref<MeshRenderer>>& parts, int index) {
    for (int i = 0; i < std::ssize(parts); ++i) parts[i]->Object().SetActive(i == index);
}

} // namespace

void CarManager::LoadAndApplyCarData(CarSettings& car, CarData data, bool tuning, bool combineAccessories,
                                     bool isAutodealer) {
    // First, so that the checkout finds no difference between the two records.
    Complete(data, car);
    // Stored before the build, so that whatever the steps below write to `data` does not reach the
    // kept records.
    if (!tuning) currentCarData = data;
    if (isAutodealer) shopCarData = data;
    ZanShopManager::ins->tunedCarData = CloneCarData(data);

    ApplyRimsAndTires(car, data);
    ApplyChassis(car, data.Tuning());
    ApplyWheelSizes(car, data.Tuning());
    SetupParts(data, car);
    AccessoriesManager::ins->SpawnAllAccessoriesToCar(car, data);
    // The painter runs once the rims, tyres and accessories are in place, so that it finds the
    // parts it has to paint.
    car.painter.LoadCar(data, true);
    // SpawnCurrentCarOnLocation asks for this. SpawnCar and a tuning pass do not, since their
    // parts may still be swapped.
    if (!tuning && combineAccessories) {
        car.BackingAndRemovingMeshes();
        car.CombineRims();
    }
    NewDecalsManager::ins->SpawnAllDecalsToCar(car, data);
    // Keeps a car that is being tuned or offered for sale from rolling away. Nothing here releases
    // the brake again.
    if (tuning || isAutodealer) car.carController->Handbrake(true);
}

// A window over the checkout may have taken the car away, as the choice between the cloud and the device does; the
// next car is shown from its stored record.
void CarManager::ApplyTuningDataToCurrentCar() {
    if (!lastSpawnedCar) return;
    // The parameter is taken by value, so the checkout's copy can be overwritten with the
    // completed record while the build goes on from its own.
    LoadAndApplyCarData(*lastSpawnedCar, ZanShopManager::ins->tunedCarData, true, false, false);
}

void CarManager::ApplyRimsAndTiresTuningDataToCurrentCar() {
    if (!lastSpawnedCar) return;
    // A reference, not a copy. This shorter pass skips Complete, so it relies on an earlier
    // LoadAndApplyCarData having left a completed record here.
    CarData& tuned = ZanShopManager::ins->tunedCarData;
    ApplyRimsAndTires(*lastSpawnedCar, tuned);
    ApplyWheelSizes(*lastSpawnedCar, tuned.Tuning());
    // The rims and tyres were just replaced, so the paint has to be loaded onto the new ones.
    lastSpawnedCar->painter.LoadCar(tuned, true);
}

void CarManager::ApplyToRival(Rival rival, CarSettings& car, CarData data) {
    Complete(data, car);
    ApplyRimsAndTires(car, data);
    // ApplyToRemoteCar passes Rival::Bot as well, so its cars get their wheel sizes; a car from
    // SpawnOpponent goes without them.
    if (rival == Rival::Bot) ApplyWheelSizes(car, data.Tuning());
    ApplyChassis(car, data.Tuning());
    SetupParts(data, car);
    AccessoriesManager::ins->SpawnAllAccessoriesToCar(car, data);
    car.painter.LoadCar(data, false);
    NewDecalsManager::ins->SpawnAllDecalsToCar(car, data);
}

void CarManager::SetupParts(const CarData& data, CarSettings& car) {
    // The setups share one signature, which lets them stand in a list of plain function pointers.
    // One that is added here reaches the player's cars and the rivals alike.
    for (const auto setup : {SetupWheelArch, SetupCarSound, SetupSpecialTuning, SetupVisor, SetupCurbFeelers,
                             SetupCooler, SetupBed, SetupInterior}) {
        setup(data, car);
    }
}

void CarManager::SetupSpecialTuning(const CarData& data, CarSettings& car) {
    ShowOne(car.specialTuning, data.Tuning().specialTuning);
}

void CarManager::SetupVisor(const CarData& data, CarSettings& car) {
    ShowOne(car.visors, data.Tuning().Visor);
}

void CarManager::SetupCooler(const CarData& data, CarSettings& car) {
    ShowOne(car.coolers, data.Tuning().CoolerAir);
}

void CarManager::SetupWheelArch(const CarData& data, CarSettings& car) {
    // A model without this part has no reference to it, and the record's value is then ignored.
    // The interior, the bed and the curb feelers work the same way.
    if (car.backWheelArch) car.backWheelArch->Object().SetActive(data.Tuning().wheelArch);
}

void CarManager::SetupInterior(const CarData& data, CarSettings& car) {
    if (car.interior) car.interior->SetActive(data.Tuning().inter);
}

void CarManager::SetupBed(const CarData& data, CarSettings& car) {
    if (car.bedShell) car.bedShell->SetActive(data.Tuning().bed);
}

void CarManager::SetupCurbFeelers(const CarData& data, CarSettings& car) {
    if (car.curbFeelers) car.curbFeelers->SetActive(data.Tuning().curbFeelers);
}

void CarManager::SetupCarSound(const CarData& data, CarSettings& car) {
    // The audio component is looked up in CarSettings::OnCreate, so this needs a car on which that
    // has run.
    car.vehicleAudio->engineClip = CarResourcesManager::GetEngineSound(data.Tuning().soundEngine);
}

} // namespace rz
