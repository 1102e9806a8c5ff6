/*
 * Sets up the scene for the chosen game type and looks after its cars. OnStart picks one setup;
 * the car spawns finish through callbacks, so steps that need a car sit inside them, and where two
 * cars are needed the second is requested once the first is there. HoppingRoundRespawn can run
 * again for a further round. While a show dance runs, each physics step keeps its car near the
 * origin, and TeleportTo moves the player's network car between the location's places.
 */
#include "modes/scene/GameSceneController.h"

#include "app/UIManager.h"
#include "app/bundles/BundlesBootstraper.h"
#include "app/dialogs/IDialogManager.h"
#include "app/navigation/INavigationManager.h"
#include "app/navigation/LoadingScreen.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/hydraulics/BaseCarController.h"
#include "car/vehicle/CarInput.h"
#include "economy/wallet/ICreditsManager.h"
#include "modes/bots/BotsManager.h"
#include "modes/cameras/MainCameraManager.h"
#include "modes/controls/GameplayControlDialog.h"
#include "modes/dance/GameplayDanceDialog.h"
#include "modes/events/GameEventsManager.h"
#include "modes/hopping/GameplayHoppingDialog.h"
#include "modes/repeat/GameplayRepeatorDialog.h"
#include "modes/scene/FreerideLocation.h"
#include "modes/scene/LocationParams.h"
#include "online/cars/NetworkPlayerCar.h"
#include "online/lobby/LobbyDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/translation/Translation.h"

namespace rz {
namespace {

// Serves as the failure callback for both the player's car and the rival's. The exchange empties
// the bet as it is paid back, so a second call would return 0.
void CallOffDuel() {
    Wallet().GiveCurrency(Currency::Money, std::exchange(GameEventsManager::ins->CurrentBet, 0));
    Dialogs().Close<GameplayHoppingDialog>();
    UIManager::ins->ShowErrorMessageAndGoToGarage(Translate("The cars could not be loaded. Your stake is returned."));
}

} // namespace

RZ_COMPONENT(GameSceneController);

void GameSceneController::OnStart() {
    // Stored before any setup runs, because SpawnPlayer and OnPhysicsStep decide by it.
    gameType = GameEventsManager::ins->currentGameType;
    const DanceControl dance = GameEventsManager::ins->selectedEvent.danceControll;
    switch (gameType) {
        case GameTypes::FREE_RIDE: return SetupFreeride();
        case GameTypes::HOPPING: return SetupHopping();
        case GameTypes::DANCING:
            // These three styles share one setup, while RENEWAL is the repeat game. Another value
            // sets nothing up.
            if (dance == DanceControl::CLASSIC || dance == DanceControl::SHOW || dance == DanceControl::SIMPLE) {
                SetupShowDance();
            }
            if (dance == DanceControl::RENEWAL) SetupRepeatorDance();
            return;
        case GameTypes::ONLINE_FREERIDE:
            // Closing comes before opening here and in the other setups, as the reverse order
            // would close the new dialog too.
            Dialogs().CloseAllDialogs();
            Dialogs().Open<LobbyDialog>();
            return;
        default: return;
    }
}

void GameSceneController::SpawnScene(const std::string& locationID, Action completed, Action failed) {
    // The loader calls back before the location's objects are created.
    const auto onceItStands = [this, completed = std::move(completed)] {
        StartRoutine(this, [completed]() -> Routine {
            co_await NextFrame();
            // The callback may be empty, for a caller that needs no word of the finished scene.
            if (completed) completed();
        });
    };
    BundlesBootstraper::ins->LoadSceneByCallback(fmt::format("Bundles/Scenes/{}.xml", locationID),
                                                 Scenes::Mode::Additive, this, onceItStands, std::move(failed));
}

void GameSceneController::SpawnPlayer(Vector3 position, Quaternion rotation,
                                      std::function<void(CarSettings&)> spawned) {
    const auto failed = [] { Navigation().SceneFailed(GameEventsManager::ins->selectedLocation.locationID); };
    // A dance's move buttons are its only controls, and the pad presses them: it neither drives nor resets the car.
    const bool dancing = gameType == GameTypes::DANCING;
    // The car is configured before the mode's own callback runs, so that callback has the last
    // word on its controls. The screen-only flag is written for other modes too, as false.
    const auto ready = [dancing, spawned = std::move(spawned)](CarSettings& car) {
        car.GetComponent<BaseCarController>()->onScreenControlsOnly = dancing;
        if (dancing) car.standartInput->controlable = false;
        spawned(car);
    };
    CarManager::ins->SpawnCurrentCarOnLocation(position, rotation, false, false, ready, failed);
}

void GameSceneController::SetupFreeride() {
    Destroy(networkObject);
    Log::Info("setup freeride");
    const auto start = [](CarSettings& car) {
        Log::Info("car loaded");
        MainCameraManager::ins->CameraTarget = car.Object();
        if (const auto input = car.GetComponent<CarInput>()) input->controlable = true;
        MainCameraManager::ins->EnableOrbitCam();
        LoadingScreen::ins->Hide();
        Dialogs().CloseAllDialogs();
        Dialogs().Open<GameplayControlDialog>();
    };
    const std::string id = GameEventsManager::ins->selectedLocation.locationID;
    // The callback runs after this function has returned, so the id and the start step are
    // captured by copy.
    SpawnScene(id, [=, this] {
        const auto location = FreerideLocation::Load(id);
        if (!location) Log::Info("Locations teleports cant load - Scriptable/Teleports{}", id);
        // Without teleport markers the ride still starts, at the origin.
        const Vector3 spawnPoint = location ? location->GetRandomPosition(1) : Vector3(0);
        // A car that falls out of the world comes back to this object.
        Object().SetPosition(spawnPoint);
        SpawnPlayer(spawnPoint, {}, start);
    });
}

void GameSceneController::SetupShowDance() {
    SpawnPlayer(Object().Position(), {}, [this](CarSettings& car) {
        car.GetComponent<BaseCarController>()->ActiveCarEngine(false);
        // From here on, OnPhysicsStep holds the car. The repeat dance has the same game type but
        // does not set this body.
        carRigidbody = car.carRigidbody;
        MainCameraManager::ins->EnableDanceMode();
        LocationParams::ins->ShowSets(false);
        Dialogs().CloseAllDialogs();
        Dialogs().Open<GameplayDanceDialog>();
    });
}

// The order is player, bot, dialog: GameplayRepeatorDialog looks up both cars as it opens, so it
// is opened from the bot's callback.
void GameSceneController::SetupRepeatorDance() {
    CarManager::ins->DestroyLastSpawnedCars();
    const auto start = [](CarSettings&) {
        MainCameraManager::ins->EnableStaticCamera(LocationParams::ins->repeatorModeCameraPosition);
        LocationParams::ins->ShowSets(false);
        Dialogs().CloseAllDialogs();
        Dialogs().Open<GameplayRepeatorDialog>();
    };
    const SceneObject& anchor = *LocationParams::ins->repeatorModePlayerPosition;
    SpawnPlayer(anchor.Position(), anchor.Rotation(), [start](auto&) {
        BotsManager& bots = *BotsManager::ins;
        const SceneObject& place = *LocationParams::ins->repeatorModeBotPosition;
        bots.InstantiateBot(bots.GetRandomBotInfo().id, place.Position(), place.Rotation(), start);
    });
}

void GameSceneController::SetupHopping() {
    Dialogs().CloseAllDialogs();
    Dialogs().OpenWith<GameplayHoppingDialog>(GameEventsManager::ins->isOnline);
    // No callback is passed, and the dialog is already open while the first pair of cars is
    // loading.
    HoppingRoundRespawn();
    MainCameraManager::ins->EnableStaticCamera(LocationParams::ins->hoppingCameraPosition);
    LocationParams::ins->ShowSets(true);
}

void GameSceneController::HoppingRoundRespawn(Action succes) {
    // Cars that are still on their way are as good as new ones.
    _duelCarsReady = std::move(succes);
    // The flag stays set until the rival is ready. A call in between starts no second spawn; it
    // just replaces the stored callback, so the latest caller is told and the earlier one is not.
    if (std::exchange(_spawningDuel, true)) return;
    CarManager::ins->DestroyLastSpawnedCars();
    const SceneObject& anchor = *LocationParams::ins->hoppingPlayerPosition;
    CarManager::ins->SpawnCurrentCarOnLocation(anchor.Position(), anchor.Rotation(), false, false,
                                               Owned(this, [this](CarSettings&) { SpawnRival(); }), CallOffDuel);
}

// Runs from the player's spawn callback, and so can use PlayerCarController without a test.
void GameSceneController::SpawnRival() {
    // The duel's two controls are the only ones, for the pad too: the car stands on its spot, as a lift of any other
    // kind would score.
    BaseCarController& player = *CarManager::ins->PlayerCarController;
    player.onScreenControlsOnly = true;
    player.standartInput->controlable = false;
    const GameEventsManager& events = *GameEventsManager::ins;
    const SceneObject& place = *LocationParams::ins->hoppingBotPosition;
    const auto ready = Owned(this, [this](CarSettings&) {
        _spawningDuel = false;
        // The flag is cleared and the callback taken out before it is called, so it may itself ask
        // for the next respawn. Otherwise that request would be taken for one still under way, or
        // its new callback would be wiped.
        if (const Action callback = std::exchange(_duelCarsReady, {})) callback();
    });
    if (events.isOnline) {
        // An online duel needs the opponent's data and garage car filled in beforehand, as value()
        // throws on an empty optional.
        BotsManager::InstantiateOnlineOpponent(events.onlineOpponentData.value().GarageCarData.value(),
                                               place.Position(), place.Rotation(), ready, CallOffDuel);
    } else {
        BotsManager::ins->InstantiateBot(events.hoppingOponentID, place.Position(), place.Rotation(), ready,
                                         CallOffDuel);
    }
}

void GameSceneController::OnPhysicsStep() {
    if (gameType == GameTypes::DANCING && carRigidbody) HoldDancingCar();
}

void GameSceneController::HoldDancingCar() {
    // The factor applies once per physics step, so its effect builds up: 0.9 would leave 81% of
    // the speed after two steps.
    carRigidbody->SetVelocity(carRigidbody->Velocity() * carDanceBodyDrag);
    const Vector3 position = carRigidbody->Position();
    // The border is compared with the squared distance from the origin, which saves a root: a
    // value of 25 means 5 units. Beyond it the car goes back to the origin, at rest and with its
    // rotation kept.
    if (glm::dot(position, position) <= borderMagnitude) return;
    carRigidbody->Teleport({}, carRigidbody->Rotation());
    carRigidbody->SetVelocity({});
}

// The markers are read again on each call. A location that is not loaded or an unknown place
// leaves the car where it is.
void GameSceneController::TeleportTo(int placeIndex) {
    const auto location = FreerideLocation::Load(GameEventsManager::ins->selectedLocation.locationID);
    if (const Teleport* place = location ? location->Find(placeIndex) : nullptr) SpawnCarOnPos(place->positions);
}

// Moves the network car alone; without one, or without points, nothing happens.
void GameSceneController::SpawnCarOnPos(const std::vector<Vector3>& positions) {
    const Ref<CarSettings> car = CarManager::ins->myNetworkCar;
    if (positions.empty() || !car) return;
    const Vector3& point = positions[Random::Range(0, static_cast<int>(positions.size()))];
    if (car->networkPlayer) car->networkPlayer->TeleportCar(point);
    RigidBody& body = *car->carRigidbody;
    // Both speeds are cleared, or the car would arrive still moving and spinning as before. Its
    // rotation is kept.
    body.SetVelocity({});
    body.SetAngularVelocity({});
    body.Teleport(point, body.Rotation());
}

} // namespace rz
