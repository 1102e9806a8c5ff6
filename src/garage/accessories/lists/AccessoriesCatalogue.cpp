/*
 * Reads the catalogue from its JSON resource once and answers lookups by id from that list.
 */
#include "garage/accessories/lists/AccessoriesCatalogue.h"

#include <algorithm>

#include "platform/assets/Resources.h"
#include "platform/json/JsonMapping.h"

namespace rz {

const std::vector<AccessoryInfo>& AccessoriesCatalogue::All() {
    // Parsed on the first call and kept until the program ends, so the pointers that Find returns
    // stay valid.
    static const std::vector<AccessoryInfo> all =
        FromJson<std::vector<AccessoryInfo>>(Json::Parse(Resources::Read("Catalogue/Accessories.json"))).value();
    return all;
}

const AccessoryInfo* AccessoriesCatalogue::Find(int id) {
    const auto& all = All();
    // A linear search, with the first match winning.
    const auto found = std::ranges::find(all, id, &AccessoryInfo::id);
    return found == all.end() ? nullptr : &*found;
}

std::string AccessoriesCatalogue::IconOf(int id) {
    const AccessoryInfo* info = Find(id);
    return info ? info->icon : "";
}

} // namespace rz
