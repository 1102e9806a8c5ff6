/*
 * On creation, each of these components hands a renderer or projector a material held elsewhere.
 * The first two skip an unset reference, while the last looks for a renderer on its own object.
 */
#include "car/paint/MaterialAppliers.h"

#include "car/loading/CarResourcesManager.h"
#include "garage/paint/PaintManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(ApplyInteriorMaterial);
RZ_COMPONENT(ApplyShadowMaterial);
RZ_COMPONENT(ResourceMaterialApplyer);

void ApplyInteriorMaterial::OnCreate() {
    // PaintManager::ins has to be set before such a piece is created.
    if (meshIterior) meshIterior->material = PaintManager::ins->interiorBlack;
}

void ApplyShadowMaterial::OnCreate() {
    if (prj) prj->material = CarResourcesManager::GetShadowProjectorMaterial();
}

void ResourceMaterialApplyer::OnCreate() {
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
    if (Material::Exists(resourcePath)) meshRenderer->material = Material::Load(resourcePath);
}

} // namespace rz
