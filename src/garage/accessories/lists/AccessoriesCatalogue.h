#pragma once

#include <string>
#include <vector>

#include "platform/reflect/Describe.h"

namespace rz {

// One model of the catalogue, with the thumbnail that was taken of it.
struct AccessoryInfo {
    int id = 0;
    std::string name;
    std::string address;
    std::string icon;
    std::vector<std::string> tags;
};
BOOST_DESCRIBE_STRUCT(AccessoryInfo, (), (id, name, address, icon, tags))

namespace AccessoriesCatalogue {
// In the order of their ids.
const std::vector<AccessoryInfo>& All();
// Null for an id that has no model.
const AccessoryInfo* Find(int id);
// The thumbnail of an id, or empty.
std::string IconOf(int id);
} // namespace AccessoriesCatalogue

} // namespace rz
