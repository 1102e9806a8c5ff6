/*
 * Listens to the colliders on its object and reacts when a local car enters one. In online
 * freeride the scene controller teleports the car; otherwise the car is stopped and set down at
 * that controller's position.
 */
#include "car/body/CarRespawner.h"

#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "modes/scene/GameSceneController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(CarRespawner);

void CarRespawner::OnCreate() {
    for (const auto& trigger : Object().GetComponents<Collider>())
        trigger->triggerEntered.Subscribe(this, &CarRespawner::Entered);
}

void CarRespawner::Entered(Collider& other) {
    if (other.Object().GetLayer() != Layer("Car")) return;
    const Ref<CarSettings> car = other.Object().GetComponentInParent<CarSettings>();
    if (!car || car->isRemotePlayer) return;
    const Ref<GameSceneController> scene = GameSceneController::ins;
    if (scene && scene->gameType == GameTypes::ONLINE_FREERIDE) return scene->TeleportTo(2);
    // With no scene controller the car goes to the world origin.
    const Vector3 start = scene ? scene->Object().Position() : Vector3(0);
    // Outside online freeride only the car spawned last is moved.
    if (car != CarManager::ins->lastSpawnedCar) return;
    RigidBody& body = *car->carRigidbody;
    // Without this the car would carry the speed of its fall into the new place. Its rotation is
    // kept.
    body.SetVelocity({});
    body.Teleport(start, body.Rotation());
}

} // namespace rz
