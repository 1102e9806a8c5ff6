/*
 * Pairs a material with the finish or the car part it stands for, and describes both structs for
 * reflection.
 */
#pragma once

#include <memory>

#include "car/records/CarPaintParam.h"

namespace rz {

struct Material;

// The template of one finish.
struct CarMaterial {
    std::shared_ptr<Material> material;
    ColorType colorType = ColorType::Glossy;
};

BOOST_DESCRIBE_STRUCT(CarMaterial, (), (material, colorType))

struct CarPartMaterial {
    // CarPainter looks entries up by this field and keeps one for each part.
    CarPartType partType = CarPartType::NONE;
    std::shared_ptr<Material> material;
};

BOOST_DESCRIBE_STRUCT(CarPartMaterial, (), (partType, material))

} // namespace rz
