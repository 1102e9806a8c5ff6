#include "garage/decals/DecalAtlas.h"

#include <boost/describe/enum_from_string.hpp>

#include "platform/assets/Resources.h"
#include "platform/json/JsonMapping.h"

namespace rz {

std::vector<DecalAtlas> DecalAtlas::LoadAll() {
    const Json index = Json::Parse(Resources::Read("Catalogue/Decals.json"));
    std::vector<DecalAtlas> atlases;
    for (const Json& entry : *index.Items()) {
        DecalAtlas& atlas = atlases.emplace_back(FromJson<DecalAtlas>(entry).value());
        // The index gives the category by name, where a record has a number.
        boost::describe::enum_from_string(entry["category"].Text().value().c_str(), atlas.category);
    }
    return atlases;
}

} // namespace rz
