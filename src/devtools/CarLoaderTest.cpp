/*
 * Refuses an id that is not a plain name, has the car's template loaded in the background, and
 * logs the seconds from the call until a sleeping copy stands under this object.
 */
#include "devtools/CarLoaderTest.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {

RZ_COMPONENT(CarLoaderTest);

void CarLoaderTest::LoadCar(std::string carID) {
    if (!Text::IsPlainName(carID)) throw Error("{} is not a car's id", carID);
    const auto loadCarTime = std::chrono::steady_clock::now();
    Template::LoadInBackground(
        this, fmt::format("Bundles/Cars/{}", carID), [this, loadCarTime](std::shared_ptr<Template> car) {
            // Asleep: a car's own components need the whole game around them.
            car->InstantiateAsleep(Object());
            // Read after the copy is made, so the figure includes the instantiation.
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - loadCarTime;
            Log::Info("<color=cyan> load model time : </color>{:.3f}", spent.count());
        });
}

} // namespace rz
