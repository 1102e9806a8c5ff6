/*
 * Assigns the PaintManager's shared materials to the suspension and to each mesh under the bed
 * controller's parent. It relies on the bed being attached later, as a bed already there would be
 * given the frames' material too.
 */
#include "car/loading/SuspensionModelsLoader.h"

#include "car/CarSettings.h"
#include "car/bed/BedDanceController.h"
#include "garage/paint/PaintManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(SuspensionModelsLoader);

void SuspensionModelsLoader::OnCreate() {
    const CarSettings& carSettings = *GetComponent<CarSettings>();
    // CarPainter::SetMaterialsToCar later puts the car's own suspension material on these same
    // renderers.
    for (const auto& piece : carSettings.suspensionRenderer) piece->material = PaintManager::ins->suspension;
    if (!carSettings.bedController) return;
    // The bed itself is not yet on its frames.
    for (const auto& piece : carSettings.bedController->Object().Parent()->GetComponentsInChildren<MeshRenderer>()) {
        piece->material = PaintManager::ins->bedFrames;
    }
}

} // namespace rz
