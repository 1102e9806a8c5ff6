/*
 * Sets up the dealer's showroom in the hangar scene and keeps the car on show turning. On start,
 * the showroom objects are switched on only if the shop dialog is already open, and that dialog is
 * then told to spawn its first car. The turntable takes the last spawned car from CarManager every
 * frame, and each car-shown event restarts its settling wait.
 */
#include "app/dialogs/IDialogManager.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/dealer/CarShopDialog.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

// The hangar is a place to ride in too; its showroom is there only for the dealer.
class AutodealerStuffEnabler : public Component {
public:
    void OnStart() override {
        const Ref<CarShopDialog> dialog = Dialogs().GetOpenedDialog<CarShopDialog>();
        if (!dialog) return;
        autodealerStuff->SetActive(true);
        dialog->SpawnFirstCar();
    }

private:
    Ref<SceneObject> autodealerStuff;

    BOOST_DESCRIBE_CLASS(AutodealerStuffEnabler, (Component), (), (), (autodealerStuff))
};

// Turns its platter, and the shown car with it once that has settled on its springs.
class Turntable : public Component {
public:
    void OnCreate() override {
        CarManager::ins->OnCarShown.Subscribe(this, [this] { _stoodFor = 0; });
    }

    void OnFrame() override {
        const Ref<CarSettings> car = CarManager::ins->lastSpawnedCar;
        _stoodFor += Time::Delta();
        if (!car || _stoodFor < _settleSeconds) return;

        // The speed ramps up over one second after the wait. With the defaults, 1.8 s after a car
        // is shown it is 12 * 0.3 = 3.6 degrees a second, and from 2.5 s on it is the full 12.
        const float speed = _degreesPerSecond * Clamp01(_stoodFor - _settleSeconds);
        const Quaternion turn = Euler(0, speed * Time::Delta(), 0);
        const Vector3 axis = _platter->Position();
        SceneObject& body = car->Object();
        // Kinematic, so that the simulation does not move the body between teleports. Position and
        // rotation take the same turn about the platter's axis, so a car that settled off centre
        // keeps its place on the platter.
        car->carRigidbody->SetKinematic(true);
        car->carRigidbody->Teleport(axis + turn * (body.Position() - axis), turn * body.Rotation());
        _platter->SetRotation(turn * _platter->Rotation());
    }

private:
    Ref<SceneObject> _platter;
    float _degreesPerSecond = 12;
    float _settleSeconds = 1.5f;
    float _stoodFor = 0;

    BOOST_DESCRIBE_CLASS(Turntable, (Component), (), (), (_platter, _degreesPerSecond, _settleSeconds))
};

RZ_COMPONENT(AutodealerStuffEnabler);
RZ_COMPONENT(Turntable);

} // namespace rz
