/*
 * Paints a car through one material per part, shared by all the renderers of that part. LoadCar
 * completes the record's paint list, builds the materials from it, hands them to the meshes and
 * then sets the colours. From then on a repaint changes the shared material in place, and
 * ReplaceTuningSettings carries the current colours back to the shop's record.
 */
#include "car/paint/CarPainter.h"

#include <algorithm>

#include "car/CarSettings.h"
#include "car/records/CompleteRecord.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessorySettings.h"
#include "garage/paint/PaintManager.h"
#include "platform/core/Text.h"
#include "platform/render/MeshRenderer.h"

namespace rz {
namespace {

using enum CarPartType;

// Deep gloss is black, with its colour in the reflection.
std::string_view ColorProperty(const Material& material) {
    // The name is lowered first, so "DeepGloss_Red" gives _SpecColor as well.
    return Text::Lower(material.name).find("deepgloss") == std::string::npos ? "_Color" : "_SpecColor";
}

void Give(const std::shared_ptr<Material>& material, const std::vector<Ref<MeshRenderer>>& renderers) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // A missing renderer is skipped, and without a material each renderer keeps the one it
        // has. Callers rely on this and pass optional pieces unchecked.
        if (renderer && material) renderer->material = material;
    }
}

Ref<MeshRenderer> FirstMeshOf(Ref<SceneObject> model) {
    const Ref<AccessorySettings> settings = model ? model->GetComponent<AccessorySettings>() : nullptr;
    return settings ? settings->mesh1 : nullptr;
}

} // namespace

void CarPainter::LoadCar(CarData& data, bool loadCarDataFromShop) {
    // The order matters: the meshes can only be given materials that exist, and RepaintCar ignores
    // a part that has none yet.
    IdentifyCarMaterials(data);
    SetMaterialsToCar();
    LoadCarColors(data);
    if (loadCarDataFromShop) {
        // The shop's colours go on last and so win over those of the record.
        LoadCarColorsFromShop();
    } else {
        car.carData.Tuning().paintParams = data.Tuning().paintParams;
    }
}

void CarPainter::ReloadCurrentCar() {
    // The shop's record is passed by reference, so paint entries it lacks are added to it.
    LoadCar(ZanShopManager::ins->tunedCarData, true);
}

void CarPainter::ReloadCurrentRim(const std::vector<RimsPartTransform>& parts) const {
    for (const RimsPartTransform& part : parts) {
        // Glass parts of a rim keep the material they came with.
        if (part.data.matType != MaterialType::GLASS) SetMaterialToPart(part, MaterialOfSlot(part.data.matType));
    }
}

void CarPainter::CompletePaintParams(CarData& data) const {
    CompletePaint(data, car.carData);
    // The list is used without a test, so CompletePaint has to have left one in the record.
    std::vector<CarPaintParam>& paints = *data.Tuning().paintParams;
    for (const CarPartType part : {CHROME, SUSPENSION}) {
        // An entry the record already has is kept; a default is added only for a missing part.
        if (std::ranges::count(paints, part, &CarPaintParam::partType) > 0) continue;
        paints.push_back({part, ColorType::Chrome, PaintManager::ins->chromeDefaultMat.material->color});
    }
}

void CarPainter::IdentifyCarMaterials(CarData& data) {
    CompletePaintParams(data);
    std::vector<CarPartMaterial> materials;
    for (const CarPaintParam& paint : *data.Tuning().paintParams) {
        // If a part is listed twice, the first entry decides its finish.
        if (std::ranges::count(materials, paint.partType, &CarPartMaterial::partType) > 0) continue;
        // A material from an earlier load is overwritten, not replaced, so renderers that already
        // hold it show the new finish at once.
        std::shared_ptr<Material> material = GetCarPartMaterial(paint.partType);
        if (!material) material = std::make_shared<Material>();
        *material = PaintManager::ins->FinishOf(paint);
        materials.push_back({paint.partType, std::move(material)});
    }
    // Swapped in only now, because GetCarPartMaterial searches the old list throughout the loop.
    // Parts no longer listed drop out here.
    carParsMaterials = std::move(materials);
}

void CarPainter::SetMaterialsToCar() const {
    const std::shared_ptr<Material> paint = GetCarPartMaterial(BODY);
    Give(paint, {car.body, car.bedBody, car.backWheelArch, car.body1AdditionalPart});
    for (const auto* list : {&car.specialTuning, &car.visors, &car.coolers}) Give(paint, *list);
    Give(GetCarPartMaterial(BODY_ALT), {car.body2, car.bedBody2});
    Give(GetCarPartMaterial(GLASSES), {car.glass, car.additionalGlass, car.bedGlass});
    Give(GetCarPartMaterial(SUSPENSION), car.suspensionRenderer);
    Give(GetCarChrome(), car.chromeAll);
    for (const AccessoriesTransform& accessory : car.accessoriesTransforms) {
        // An accessory whose slot has no material gets null here and keeps its own.
        SetMaterialToAccessory(accessory, MaterialOfSlot(accessory.data.matType));
    }
    ReloadCurrentRim(car.rimPartsTransforms);
    car.ApplyMaterialsToWheels(GetCarPartMaterial(RIMS), GetCarPartMaterial(RIMS_ALT));
}

void CarPainter::LoadCarColors(const CarData& data) const {
    if (!data.tuning || !data.tuning->paintParams) return;
    // Entries are applied in order, so a later one for the same part sets the final colour.
    for (const CarPaintParam& paint : *data.tuning->paintParams) RepaintCar(paint.partType, paint.color);
}

void CarPainter::LoadCarColorsFromShop() const {
    LoadCarColors(ZanShopManager::ins->tunedCarData);
}

void CarPainter::SetMaterialToAccessory(const AccessoriesTransform& accessory,
                                        const std::shared_ptr<Material>& material) const {
    // An accessory without a mirror yields a null renderer, which Give passes over.
    Give(material, {FirstMeshOf(accessory.firstPart), FirstMeshOf(accessory.mirror)});
}

void CarPainter::SetMaterialToPart(const RimsPartTransform& part, const std::shared_ptr<Material>& material) const {
    Give(material, {FirstMeshOf(part.firstPart), FirstMeshOf(part.mirror)});
}

std::shared_ptr<Material> CarPainter::GetCarPartMaterial(CarPartType part) const {
    const auto found = std::ranges::find(carParsMaterials, part, &CarPartMaterial::partType);
    // Null means the part is not in the current list. Give and RepaintCar then do nothing, and
    // ColorOf answers white.
    return found == carParsMaterials.end() ? nullptr : found->material;
}

std::shared_ptr<Material> CarPainter::MaterialOfSlot(MaterialType slot) const {
    switch (slot) {
        case MaterialType::BODY_1: return GetCarPartMaterial(BODY);
        case MaterialType::BODY_2: return GetCarPartMaterial(BODY_ALT);
        case MaterialType::CHROME:
        // Accessories have no entry of their own and share the chrome.
        case MaterialType::ACCESSORIES: return GetCarChrome();
        case MaterialType::RIMS_1: return GetCarPartMaterial(RIMS);
        case MaterialType::RIMS_2: return GetCarPartMaterial(RIMS_ALT);
        case MaterialType::GLASS: return GetCarPartMaterial(GLASSES);
        case MaterialType::SUSPENSION: return GetCarPartMaterial(SUSPENSION);
        default: return nullptr;
    }
}

Color CarPainter::ColorOf(CarPartType part) const {
    const std::shared_ptr<Material> material = GetCarPartMaterial(part);
    // Reads the property that RepaintCar writes, so a deep gloss part reports its reflection's
    // colour and not its black base.
    return material ? material->GetColor(ColorProperty(*material)) : Colors::White;
}

void CarPainter::RepaintCar(CarPartType part, Color color) const {
    if (const auto material = GetCarPartMaterial(part)) material->SetColor(ColorProperty(*material), color);
}

void CarPainter::ReplaceTuningSettings() const {
    auto& paints = ZanShopManager::ins->tunedCarData.Tuning().paintParams;
    if (!paints) return;
    for (const CarPartMaterial& part : carParsMaterials) {
        const auto entry = std::ranges::find(*paints, part.partType, &CarPaintParam::partType);
        // Only the colour is written back. The finish stays as recorded, and a part the record
        // does not list is not added.
        if (entry != paints->end()) entry->color = ColorOf(part.partType);
    }
}

} // namespace rz
