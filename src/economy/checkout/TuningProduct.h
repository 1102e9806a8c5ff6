#pragma once

#include "economy/checkout/TuningDetailStates.h"
#include "platform/core/Color.h"
#include "platform/ui/Sprite.h"

namespace rz {

BOOST_DEFINE_ENUM_CLASS(ActionWithProduct, NONE, CHANGED, REMOVED, ADDED);

// A row of the price table or of the cart.
struct TuningProduct {
    TuningDetailStates id = TuningDetailStates::NONE;
    std::string ProductName;
    int GoldCost = 0;
    // Never shown or charged.
    int MoneyCost = 0;
    Sprite sprite;
    // For a decal, an accessory or a rim part: which one, and what became of it.
    std::string uID;
    ActionWithProduct actionWithProduct = ActionWithProduct::NONE;
    Color iconColor = Colors::White;
};
BOOST_DESCRIBE_STRUCT(TuningProduct, (),
                      (id, ProductName, GoldCost, MoneyCost, sprite, uID, actionWithProduct, iconColor))

} // namespace rz
