#pragma once

#include "modes/events/GameTypes.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace rz {

class Camera;
class CarSettings;
class RigidBody;

// Sets up the mode that GameEventsManager names: its location, cars, camera and window. Every mode's scene has one,
// and its own position is the scene's start point.
class GameSceneController : public Component {
public:
    static inline Ref<GameSceneController> ins;

    GameTypes gameType = GameTypes::NONE;
    // What only the online ride needs.
    Ref<SceneObject> networkObject;
    Ref<Camera> gameplayUICamera;

    void OnCreate() override { ClaimSingleton(ins); }
    void OnStart() override;
    void OnPhysicsStep() override;

    bool IsFreeRide() const { return gameType == GameTypes::FREE_RIDE || gameType == GameTypes::ONLINE_FREERIDE; }

    // Adds the location to this scene. Without `failed`, a failure tells the player and leads them back.
    void SpawnScene(const std::string& locationID, Action completed, Action failed = {});
    // Replaces both cars of the duel.
    void HoppingRoundRespawn(Action succes = {});

    // These move the player's car to a random one of the points, if there is any.
    void TeleportTo(int placeIndex);
    void SpawnCarOnPos(const std::vector<Vector3>& positions);

private:
    void SetupFreeride();
    void SetupShowDance();
    void SetupRepeatorDance();
    void SetupHopping();
    void SpawnPlayer(Vector3 position, Quaternion rotation, std::function<void(CarSettings&)> spawned);
    void SpawnRival();
    void HoldDancingCar();

    bool _spawningDuel = false;
    Action _duelCarsReady;

    // The dancing car's.
    Ref<RigidBody> carRigidbody;
    // The square of how far it may stray.
    float borderMagnitude = 0.4f;
    Vector3 carDanceBodyDrag{0.95f, 1, 0.95f};

    BOOST_DESCRIBE_CLASS(GameSceneController, (Component), (gameType, networkObject, gameplayUICamera), (),
                         (carRigidbody, borderMagnitude, carDanceBodyDrag))
};

} // namespace rz
