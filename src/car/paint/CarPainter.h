#pragma once

#include <vector>

#include "car/paint/CarMaterial.h"
#include "car/records/MaterialType.h"
#include "platform/core/Ref.h"

namespace rz {

class CarSettings;
struct AccessoriesTransform;
struct CarData;
struct RimsPartTransform;

// Owns one car's materials, one for each paint entry, which all meshes of that part share. A part keeps its material
// object when it is painted again, so whatever was once given it stays in step.
class CarPainter {
public:
    explicit CarPainter(CarSettings& car) : car(car) {}

    std::vector<CarPartMaterial> carParsMaterials;

    // Paints everything, and adds the entries that `data` lacks. With `loadCarDataFromShop` the colours are those of
    // the checkout's working copy; without, the car's own record takes the entries.
    void LoadCar(CarData& data, bool loadCarDataFromShop);
    // From the working copy.
    void ReloadCurrentCar();
    // Paints the parts of the rim that is being edited.
    void ReloadCurrentRim(const std::vector<RimsPartTransform>& parts) const;

    void CompletePaintParams(CarData& data) const;
    void IdentifyCarMaterials(CarData& data);
    void SetMaterialsToCar() const;
    void LoadCarColors(const CarData& data) const;
    void LoadCarColorsFromShop() const;

    void SetMaterialToAccessory(const AccessoriesTransform& accessory, const std::shared_ptr<Material>& material) const;
    void SetMaterialToPart(const RimsPartTransform& part, const std::shared_ptr<Material>& material) const;
    // Null for a part that is not painted, and for the slot NONE.
    std::shared_ptr<Material> GetCarPartMaterial(CarPartType part) const;
    std::shared_ptr<Material> MaterialOfSlot(MaterialType slot) const;
    std::shared_ptr<Material> GetCarChrome() const { return GetCarPartMaterial(CarPartType::CHROME); }

    // The colour that a part shows, whatever its finish.
    Color ColorOf(CarPartType part) const;
    void RepaintCar(CarPartType part, Color color) const;
    // Copies the colours that the car shows into the working copy.
    void ReplaceTuningSettings() const;

private:
    CarSettings& car;
};

} // namespace rz
