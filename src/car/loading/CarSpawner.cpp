/*
 * Loads one car template in the background and reports through one of two callbacks. Each way out,
 * whether success, failure or cancelling, destroys the spawner's object.
 */
#include "car/loading/CarSpawner.h"

#include "app/bundles/BundlesBootstraper.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {

RZ_COMPONENT(CarSpawner);

void CarSpawner::Init(const std::string& id, CarLoaded loadedCallback, Action failedCallback) {
    carID = id;
    carLoadedCallback = std::move(loadedCallback);
    _failedCallback = std::move(failedCallback);
    // The id and callbacks are stored before this test because Fail uses them.
    if (!Text::IsPlainName(carID)) return Fail("There is no such model");

    BundlesBootstraper::ins->GetResources();
    const auto loaded = [this](const std::shared_ptr<Template>& model) {
        // The members are still read after this call, so the component has to outlast it until the
        // callback is done.
        Destroy(Object());
        try {
            // The local holds the callback while it runs, whatever it does to this component.
            // After a cancel it is empty and skipped.
            if (const CarLoaded callback = std::move(carLoadedCallback)) callback(*model);
        } catch (const std::exception& exception) {
            Fail(exception.what());
        }
    };
    const std::string address = fmt::format("Bundles/Cars/{}.xml", carID);
    // The load step reports to the failure callback it is handed, not to Fail, which runs only
    // when LoadRepairing itself gives up.
    BundlesBootstraper::ins->LoadRepairing(
        this, address,
        [this, address, loaded](BundlesBootstraper::Failed failed) {
            Template::LoadInBackground(this, address, loaded, failed);
        },
        [this](const std::string& reason) { Fail(reason); });
}

void CarSpawner::CancelSpawn() {
    // The result may still arrive in this frame.
    carLoadedCallback = nullptr;
    // Fail skips an empty callback, so a late error is logged but reaches nobody.
    _failedCallback = nullptr;
    Destroy(Object());
}

void CarSpawner::Fail(const std::string& reason) {
    Log::Error("Cannot load the car \"{}\": {}", carID, reason);
    Destroy(Object());
    if (const Action callback = std::move(_failedCallback)) callback();
}

} // namespace rz
