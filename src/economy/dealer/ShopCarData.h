#pragma once

#include <string>

#include "platform/reflect/Describe.h"

namespace rz {

// A car at the dealer.
struct ShopCarData {
    static constexpr bool RequiresEveryKey = true;
    // Of the whole list.
    static constexpr const char* FileName = "ShopCarsV3";

    std::string name;
    std::string carID;
    int moneyCost = 0;
    // Before the discount, which is in percent and only on gold.
    int goldCost = 0;
    int discount = 0;
    int unlockLevel = 0;
    int goldForUnlockNow = 0;
};
BOOST_DESCRIBE_STRUCT(ShopCarData, (), (name, carID, moneyCost, goldCost, discount, unlockLevel, goldForUnlockNow))

} // namespace rz
