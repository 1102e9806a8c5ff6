/*
 * Decides once, on start, whether the button of a second colour is shown; buttons of other parts
 * are left as they are.
 */
#include "garage/paint/SelectableElement.h"

#include <algorithm>

#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/wheels/RimSettings.h"
#include "car/wheels/WheelAxis.h"
#include "economy/checkout/ZanShopManager.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

// Accessories and custom rim parts can take a second colour even where the car's own meshes have
// none, so both lists count.
bool AnItemUses(MaterialType material) {
    const CarTuningData& tuning = TunedBuild();
    return std::ranges::count(tuning.acesor, material, &AccessoriesData::matType) > 0 ||
           std::ranges::count(tuning.customRims.parts, material, &RimsPartData::matType) > 0;
}

} // namespace

RZ_COMPONENT(SelectableElement);

void SelectableElement::OnStart() {
    const CarSettings& car = *CarManager::ins->lastSpawnedCar;
    if (partType == CarPartType::BODY_ALT) {
        Object().SetActive(car.body2 || AnItemUses(MaterialType::BODY_2));
    } else if (partType == CarPartType::RIMS_ALT) {
        // The first axis stands for all wheels. Its wheel may be null, and then only the items
        // decide.
        const Ref<RimSettings> rim = car.wheelsAxis.at(0)->wheel;
        Object().SetActive((rim && rim->rimAltMesh) || AnItemUses(MaterialType::RIMS_2));
    }
}

} // namespace rz
