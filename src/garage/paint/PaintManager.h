#pragma once

#include "car/paint/CarMaterial.h"
#include "platform/scene/Component.h"

namespace rz {

// The shared materials that cars copy theirs from. It lasts for the whole run.
class PaintManager : public Component {
public:
    static inline Ref<PaintManager> ins;

    // One for each finish.
    std::vector<CarMaterial> carMaterialsExamples;
    std::vector<CarMaterial> rimMaterials;
    std::shared_ptr<Material> suspension;
    std::shared_ptr<Material> bedFrames;
    std::shared_ptr<Material> interiorBlack;
    // Its colour is that of chrome and suspension that were never painted.
    CarPartMaterial chromeDefaultMat;

    const Material& FinishOf(const CarPaintParam& paint) const;

    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(PaintManager, (Component),
                         (carMaterialsExamples, rimMaterials, suspension, bedFrames, interiorBlack, chromeDefaultMat),
                         (), ())
};

} // namespace rz
