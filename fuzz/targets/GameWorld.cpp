/*
 * Builds a game without a window for the fuzz targets and steps it by hand at 60 frames a second.
 * The constructor mounts the content, sets up the managers and then lays the ground, after which
 * cars can be spawned and frames run.
 */
#include "GameWorld.h"

#include "app/ManagersWithoutScene.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/scene/WorkerPool.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

SceneObject& Build(std::string_view xml) {
    return Template::Parse(xml, "Fuzz.xml")->Instantiate();
}

} // namespace

GameWorld::GameWorld() : _engine({.dataFolder = _dataFolder.Location(), .calendarStart = DateTime::SystemUtcNow()}) {
    // Millions of inputs would log millions of refusals.
    Log::SetSink([](Log::Level, const std::string&) {});
    Resources::MountFolder("unpacked", Files::ContentFolder() / "unpacked");
    SetUpManagersWithoutScene();
    // The box is 2 high around a height of -1, so its upper face lies at 0.
    Build(R"(<BoxCollider size="2000 2 2000" center="0 -1 0" static="true"/>)");
}

CarSettings& GameWorld::ShowCar(const std::string& carID) {
    CarManager::ins->SpawnCar({}, carID, std::nullopt, false);
    // Gives the car 600 frames, ten seconds of game time, to come. A car already marked for
    // destruction does not count.
    for (int frame = 0; frame < 600; ++frame) {
        if (const Ref<CarSettings>& shown = CarManager::ins->lastSpawnedCar; shown && !shown->Object().IsDoomed()) {
            return *shown;
        }
        RunFrames(1);
    }
    throw Error("The car {} did not come", carID);
}

void GameWorld::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Service<WorkerPool>().WaitUntilIdle(60);
        _engine.RunFrame(1.0 / 60);
    }
}

} // namespace rz
