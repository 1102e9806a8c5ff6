/*
 * Picks the shared material for a part's finish: both kinds of rim paint search the rim list, and
 * other parts the car list.
 */
#include "garage/paint/PaintManager.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(PaintManager);

void PaintManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

const Material& PaintManager::FinishOf(const CarPaintParam& paint) const {
    const bool isRim = paint.partType == CarPartType::RIMS || paint.partType == CarPartType::RIMS_ALT;
    const std::vector<CarMaterial>& finishes = isRim ? rimMaterials : carMaterialsExamples;
    const auto found = std::ranges::find(finishes, paint.colorType, &CarMaterial::colorType);
    // A finish that is not listed gets the first material, so neither list may be empty: at(0)
    // would throw.
    return *(found == finishes.end() ? finishes.at(0) : *found).material;
}

} // namespace rz
