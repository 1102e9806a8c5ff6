#pragma once

#include <string>
#include <vector>

#include "platform/reflect/Describe.h"

namespace rz {

// A stock rim or a tire, which has no price of its own.
struct RimsInfo {
    int id = 0;
    std::string name;
    std::string icon;
    int costMoney = 0;
    int costGold = 0;
    bool slab = false;
};
BOOST_DESCRIBE_STRUCT(RimsInfo, (), (id, name, icon, costMoney, costGold, slab))

// Both are in the order of their ids, from 0.
namespace WheelCatalogue {
std::vector<RimsInfo> Rims();
std::vector<RimsInfo> Tires();
} // namespace WheelCatalogue

} // namespace rz
