#pragma once

#include "platform/core/Color.h"
#include "platform/reflect/Describe.h"

namespace rz {

// Both are stored by number, so their order is fixed.
BOOST_DEFINE_ENUM_CLASS(CarPartType, NONE, BODY, BODY_ALT, RIMS, RIMS_ALT, TIRE, GLASSES, CHROME, ACCESSORIES,
                        SUSPENSION);
BOOST_DEFINE_ENUM_CLASS(ColorType, Glossy, Metallic, Mat, Candy, Glass, Chrome, ColoredChrome, DeepGloss);

struct CarPaintParam {
    CarPartType partType = CarPartType::NONE;
    ColorType colorType = ColorType::Glossy;
    Color color = Colors::Clear;

    // As a car's record does.
    static constexpr bool readForgivingly = true;

    bool operator==(const CarPaintParam&) const = default;
};
BOOST_DESCRIBE_STRUCT(CarPaintParam, (), (partType, colorType, color))

} // namespace rz
