/*
 * Brings a player's car into the room from its instantiation data and wires it up for its owner or
 * for a follower. OnInstantiated checks the data, SpawnCar waits for the room and asks for the
 * model, SetUpCar places and dresses the car, and Init connects it and sets `initialized`. A bad
 * record, a bad position or a model that fails to load ends in GiveUp. Until the model is there
 * `car` is null, so code that may run earlier has to test it. Teleports and front lights travel as
 * remote calls, which are obeyed only when the view's owner sent them.
 */
#include "online/cars/NetworkPlayerCar.h"

#include "app/utilities/TransformEx.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/bed/BedDanceController.h"
#include "car/hydraulics/BaseCarController.h"
#include "car/hydraulics/FrontSuspensionController.h"
#include "car/vehicle/CarInput.h"
#include "data/serialization/SerializeFactory.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/cameras/MainCameraManager.h"
#include "online/cars/BillboardNickname.h"
#include "online/cars/NetworkChildTransformView.h"
#include "online/room/GameManagerNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

constexpr float worldReach = 8000;

// Gives nothing for a missing value or a point 8000 or more from the origin. A NaN coordinate
// makes the length NaN, the comparison fails, and the position is refused as well.
std::optional<Vector3> PositionAt(const RoomValues& values, size_t index) {
    const auto position = ValueAt<Vector3>(values, index);
    return position && glm::length(*position) < worldReach ? position : std::nullopt;
}

// The record's JSON comes cut into strings at indices 0 to 3, which are joined in that order; a
// missing piece counts as empty text. An Error from the parser is logged and gives no record, and
// so does a carID that is not a plain name.
std::optional<CarData> RecordIn(const RoomValues& data) {
    std::string json;
    for (int piece = 0; piece < NetworkPlayerCar::RecordPieces; ++piece) {
        json += ValueAt<std::string>(data, piece).value_or("");
    }
    try {
        std::optional<CarData> record = Serializer::Deserialize<CarData>(json);
        if (record && Text::IsPlainName(record->carID)) return record;
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
    }
    return {};
}

} // namespace

RZ_COMPONENT(NetworkPlayerCar);

void NetworkPlayerCar::OnCreate() {
    TransformEx::ResetTransformation(Object());
    _view = GetComponent<RoomView>();
    _view->On("RpcTeleportCar", this, [this](const RemoteCall& call) {
        const auto position = PositionAt(call.arguments, 0);
        if (position && call.sender.actorNumber == _view->owner) RpcTeleportCar(*position);
    });
    _view->On("RpcFrontLights", this, [this](const RemoteCall& call) {
        const auto active = ValueAt<bool>(call.arguments, 0);
        if (active && call.sender.actorNumber == _view->owner) RpcFrontLights(*active);
    });
    // A latecomer has missed the call.
    Rooms().playersChanged.Subscribe(this, [this] {
        // Only lit lights need repeating, because a new copy starts with `_frontLights` false.
        // Copies that already know are merely told the same value again.
        if (_view->IsMine() && car && car->frontLights) FrontLightsActive(true);
    });
}

void NetworkPlayerCar::OnInstantiated(const RoomValues& data) {
    const auto text = [&](DataIndex index) {
        return ValueAt<std::string>(data, index).value_or("").substr(0, RoomProtocol::LongestName);
    };
    playerName = text(NameIndex);
    playerClub = text(ClubIndex);
    playerID = text(PlayerIdIndex);
    avatar = text(AvatarIndex);
    const std::optional<CarData> record = RecordIn(data);
    const std::optional<Vector3> position = PositionAt(data, PositionIndex);
    if (!record || !position) return GiveUp();
    spawnPosition = *position;
    StartRoutine(this, SpawnCar(*record));
    if (!_view->IsMine() && Text::IsPlainName(playerID)) Settings().AddRecentlyPlayedWithUser(playerID);
}

Routine NetworkPlayerCar::SpawnCar(CarData record) {
    // Those who were there first arrive before the ground that they stand on.
    co_await Until([] { return GameManagerNetwork::ins && GameManagerNetwork::ins->isJoined; });
    Log::Info("spawn car{}", record.carID);
    CarFabric(record.carID, Owned(this, [this, record](const Template& model) { SetUpCar(model, record); }),
              Owned(this, [this] { GiveUp(); }));
}

void NetworkPlayerCar::SetUpCar(const Template& model, const CarData& record) {
    car = CarManager::PlaceCar(model, spawnPosition);
    car->Object().SetParent(Object());
    car->networkPlayer = this;
    if (_view->IsMine()) {
        CarManager::ins->LoadAndApplyCarData(*car, record, false, false, false);
    } else {
        CarManager::ApplyToRemoteCar(*car, record);
    }
    SceneObject& tag = Instantiate("Prefabs/BillboardNickname", car->Object());
    tag.GetComponent<BillboardNickname>()->SetupName(playerName, playerClub, avatar, playerID);
    Init();
}

void NetworkPlayerCar::Init() {
    const bool mine = _view->IsMine();
    car->standartInput->controlable = mine;
    car->controller->isControlable = mine;
    car->isRemotePlayer = !mine;
    car->frontLights = _frontLights;
    // Taken after the record has been applied and before `initialized` is set, since
    // OnSerializeView uses it as the reference for the states it exchanges.
    _rest = CarState::Of(*car);
    const auto armViews = Object().GetComponents<NetworkChildTransformView>();
    // Views and suspension arms are paired by index, so their order has to be the same on every
    // device.
    for (size_t i = 0; i < armViews.size(); ++i) armViews[i]->Init(car->frontSuspension.at(i)->Object());
    initialized = true;
    if (!mine) {
        if (car->bedController) car->bedController->Object().SetActive(false);
        return;
    }

    // What follows names the car that is driven on this device, so a follower's copy must have
    // returned by now. The fields are set before OnPlayerCarSpawned is raised, so that its
    // listeners find them filled.
    CarManager& cars = *CarManager::ins;
    cars.lastSpawnedCar = cars.myNetworkCar = car;
    cars.PlayerCarController = car->carController;
    cars.OnPlayerCarSpawned.Raise();
    MainCameraManager::ins->CameraTarget = car->Object();
    MainCameraManager::ins->EnableOrbitCam();
}

// Clearing `initialized` keeps OnSerializeView and OnPhysicsStep away from the destroyed car. The
// owner cannot go on without a car and leaves through FailToLoadRoom; another player's missing car
// is only logged.
void NetworkPlayerCar::GiveUp() {
    initialized = false;
    if (car) Destroy(car->Object());
    if (_view->IsMine()) return GameManagerNetwork::FailToLoadRoom();
    Log::Warning("The car of player {} cannot be shown", _view->owner);
}

void NetworkPlayerCar::TeleportCar(Vector3 position) {
    _view->CallAll("RpcTeleportCar", {position});
}

void NetworkPlayerCar::RpcTeleportCar(Vector3 position) {
    if (!car) return;
    RigidBody& body = *car->carRigidbody;
    body.SetVelocity({});
    body.SetAngularVelocity({});
    body.Teleport(position, body.Rotation());
    // The queued states belong to the place before the jump and would draw a follower back to it.
    // With the queue empty, the next state received also resets the pose that Follow measures
    // from.
    _playback.Clear();
}

void NetworkPlayerCar::FrontLightsActive(bool active) {
    _view->CallAll("RpcFrontLights", {active});
}

void NetworkPlayerCar::RpcFrontLights(bool active) {
    _frontLights = active;
    if (car) car->frontLights = active;
}

void NetworkPlayerCar::ActiveCarEngine(bool active) {
    car->carController->ActiveCarEngine(active);
}

} // namespace rz
