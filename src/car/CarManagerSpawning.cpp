/*
 * Brings cars into the scene and removes them. Each spawning method hands a `show` callback to a
 * CarFabric, and that callback places the model, applies the record, sets the shared references
 * and then tells the caller. References such as lastSpawnedCar therefore change when the model is
 * ready, not when the method returns. SpawnCar keeps its fabric in _pendingCar so that the next
 * call can cancel it, while the other methods do not hold on to theirs. Rivals go into
 * lastSpawnedBot and leave the player's car alone.
 */
#include "car/CarManager.h"

#include "app/UIManager.h"
#include "car/CarSettings.h"
#include "car/hydraulics/BaseCarController.h"
#include "car/vehicle/CarInput.h"
#include "modes/bots/BotsManager.h"
#include "platform/assets/AssetCache.h"
#include "platform/physics/RigidBody.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

constexpr float turnedWheels = 0.8f;

// Does nothing when there is no car, so callers need not check. The whole object goes, not just
// its CarSettings.
void DestroyCar(Ref<CarSettings> car) {
    if (car) Destroy(car->Object());
}

} // namespace

CarSettings& CarManager::PlaceCar(const Template& model, Vector3 position, Quaternion rotation) {
    SceneObject& car = model.InstantiateAsleep();
    // The pose is set while the car is asleep, so that its components start in the right place
    // when it wakes.
    car.SetLocalPosition(position);
    car.SetLocalRotation(rotation);
    car.Wake();
    return *car.GetComponent<CarSettings>();
}

void CarManager::SpawnCar(Vector3 spawnPos, const std::string& carID, std::optional<CarData> data, bool isAutodealer,
                          CarCallback onShown) {
    DestroyCar(lastSpawnedCar);
    // Without this, someone leafing quickly through the cars could see a slower, earlier load
    // place a second car beside the new one.
    _pendingCar.CancelSpawn();
    OnCarChanged.Raise();
    // Everything is captured by value, because the arguments may be gone by the time the model
    // arrives.
    const auto show = [=, this](const Template& model) {
        CarSettings& car = PlaceCar(model, spawnPos);
        lastSpawnedCar = car;
        car.standartInput->SetEnabled(false);
        LoadAndApplyCarData(car, data.value_or(car.carData), false, false, isAutodealer);
        car.carController->ActiveCarEngine(false);
        // Comes after the record is applied: by now the new car holds the assets it needs, and
        // those that just the former car used can go.
        AssetCache::ReleaseUnused();
        if (onShown) onShown(car);
        OnCarShown.Raise();
    };
    _pendingCar = CarFabric(carID, show, [this] {
        if (UIManager::ins)
            UIManager::ins->ShowErrorMessage(
                "This car could not be loaded. Start the game again while online to fetch it anew.");
        OnCarLoadFailed.Raise();
    });
}

void CarManager::SpawnCurrentCarOnLocation(Vector3 spawnPos, Quaternion carRotation, bool blockControll,
                                           bool rotateWheels, CarCallback onSucess, Action onFailed) {
    OnCarChanged.Raise();
    DestroyCar(lastSpawnedCar);
    // The record is taken now: in a room, other players' cars replace the current one as they arrive.
    const auto show = [=, this, data = currentCarData](const Template& model) {
        CarSettings& car = PlaceCar(model, spawnPos, carRotation);
        lastSpawnedCar = car;
        car.standartInput->SetEnabled(!blockControll);
        if (rotateWheels) car.controller->steerInput = turnedWheels;
        LoadAndApplyCarData(car, data, false, true, false);
        PlayerCarController = car.carController;
        myNetworkCar = car;
        // Raised once PlayerCarController and myNetworkCar are set, so that listeners can use
        // both.
        OnPlayerCarSpawned.Raise();
        if (onSucess) onSucess(car);
        AssetCache::ReleaseUnused();
    };
    CarFabric(currentCarData.carID, show, std::move(onFailed));
}

void CarManager::SpawnBot(CarData data, Vector3 pos, Quaternion carRotation, CarCallback succesBotCar,
                          Action onFailed) {
    SpawnRival(Rival::Bot, std::move(data), pos, carRotation, std::move(succesBotCar), std::move(onFailed));
}

void CarManager::SpawnOpponent(CarData data, Vector3 pos, Quaternion carRotation, CarCallback onSuccesCar,
                               Action onFailed) {
    SpawnRival(Rival::OnlineOpponent, std::move(data), pos, carRotation, std::move(onSuccesCar), std::move(onFailed));
}

void CarManager::SpawnRival(Rival rival, CarData data, Vector3 pos, Quaternion carRotation, CarCallback done,
                            Action onFailed) {
    const auto show = [=, this](const Template& model) {
        CarSettings& car = PlaceCar(model, pos, carRotation);
        // Just the latest rival is remembered, so DestroyCars removes that one and no earlier
        // ones.
        lastSpawnedBot = car;
        car.Object().name += " Bot";
        // Or it would follow the player's pedals.
        car.standartInput->SetEnabled(false);
        ApplyToRival(rival, car, data);
        AssetCache::ReleaseUnused();
        OpponentCarController = car.carController;
        // Set for an online opponent as well; the flag on the next line tells the two apart.
        OpponentCarController->isBot = true;
        OpponentCarController->isOnlineOpponent = rival == Rival::OnlineOpponent;
        // Not every scene has a bots manager, so its absence is allowed.
        if (BotsManager::ins) BotsManager::ins->currentActiveBot = OpponentCarController;
        if (done) done(car);
    };
    CarFabric(data.carID, show, std::move(onFailed));
}

void CarManager::DestroyCars() {
    DestroyCar(lastSpawnedCar);
    DestroyCar(lastSpawnedBot);
}

void CarManager::ShowCarBottomAndFreeze(bool active) {
    if (!lastSpawnedCar) return;
    RigidBody& body = *lastSpawnedCar->carRigidbody;
    // While the underside is shown, physics must not pull the car down: it hangs 1.4 above the
    // origin, rolled by 85 degrees. Passing false puts it back upright at the origin under
    // gravity.
    body.SetKinematic(active);
    body.SetUseGravity(!active);
    body.Teleport(active ? Vector3(0, 1.4f, 0) : Vector3(), Euler(0, 0, active ? -85 : 0));
    // Clears the motion from before the move, so that the car does not fly or spin out of its new
    // pose.
    body.SetVelocity({});
    body.SetAngularVelocity({});
}

// Tells whether the shown car has a bed body; false when there is no car.
bool CarManager::LasSpawnedCarHasBad() const {
    return lastSpawnedCar && lastSpawnedCar->bedBody;
}

} // namespace rz
