/*
 * Measures what one car costs the processor in one physics step, on a bare engine with just the
 * managers that cars need. A flat ground and a grid of boxes are laid out, ten cars are placed
 * between them and set moving, and then the frames are timed.
 */
#include <ctime>

#include "Bench.h"
#include "app/locators/AssistantLocator.h"
#include "app/locators/ManagerLocator.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/hydraulics/BaseCarController.h"
#include "car/vehicle/CarInput.h"
#include "data/settings/SettingsAssistant.h"
#include "data/settings/SettingsManager.h"
#include "platform/assets/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/templates/Template.h"
#include "platform/vehicle/VehicleController.h"

namespace rz::bench {
namespace {

void AddScenery(Vector3 position, Vector3 size) {
    SceneObject& object = SceneObject::Create("Scenery");
    object.isStatic = true;
    object.SetPosition(position);
    object.AddComponent<BoxCollider>().SetSize(size);
}

// Processor time of whole frames of one step each, among 3,600 buildings. Half the cars hop and half drive in
// circles, so none sleeps.
void CarPhysics() {
    constexpr int cars = 10;
    constexpr int steps = 1500;
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Location()});
    ManagerLocator::RegisterManager<ISettingsManager>(std::make_unique<SettingsManager>(), false);
    AssistantLocator::RegisterAssistant<ISettingsAssistant>(std::make_unique<SettingsAssistant>());
    Resources::MountFolder("unpacked", Files::ContentFolder() / "unpacked");
    // Has to come before the cars are placed, since CarManager::ins is used for each of them.
    Instantiate("Prefabs/Managers/CarManager");
    Instantiate("Prefabs/Managers/ZanShopManager");

    AddScenery({0, -1, 0}, {4000, 2, 4000});
    // The remainder gives the column and the whole division the row, so both axes run from -1475
    // to 1475. Cars stand at multiples of 50 on x and at 0 on z, midway between boxes at 25 and
    // 75.
    for (int i = 0; i < 3600; ++i) AddScenery({i % 60 * 50 - 1475, 5, i / 60 * 50 - 1475}, Vector3(10));
    for (int i = 0; i < cars; ++i) {
        CarSettings& model = CarManager::PlaceCar(*Template::Load("Bundles/Cars/CherryPie"), {i * 50, 0, 0});
        CarManager::ins->LoadAndApplyCarData(model, model.carData, false, true, false);
        BaseCarController& car = *model.carController;
        // The car's own input is turned off because steering and throttle are set directly below.
        car.standartInput->controlable = false;
        car.CheckHeight = i % 2 == 0;
        if (car.CheckHeight) car.BotHoppingStartCoroutine();
        car.vController->steerInput = car.CheckHeight ? 0 : 1;
        car.vController->throttleInput = car.CheckHeight ? 0 : 0.2f;
    }
    // One frame goes by untimed, so that the work of starting new objects isn't measured.
    engine.RunFrame(Time::PhysicsDelta);

    const std::clock_t start = std::clock();
    for (int step = 0; step < steps; ++step) engine.RunFrame(Time::PhysicsDelta);
    // Three seconds of processor time, for example, would be 200 us: 3,000,000 / 1500 / 10.
    Report("physics-a-car-and-step", 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / steps / cars,
           "us");
}

const Benchmark carPhysics("car-physics", CarPhysics);

} // namespace
} // namespace rz::bench
