/*
 * Reads the lists of rims and tires from JSON resources. Nothing is cached: each call reads and
 * parses its list again and returns a new vector.
 */
#include "garage/details/WheelCatalogue.h"

#include "platform/assets/Resources.h"
#include "platform/json/JsonMapping.h"

namespace rz {
namespace {

std::vector<RimsInfo> ReadIndex(std::string_view address) {
    return FromJson<std::vector<RimsInfo>>(Json::Parse(Resources::Read(address))).value();
}

} // namespace

std::vector<RimsInfo> WheelCatalogue::Rims() {
    return ReadIndex("Catalogue/Rims.json");
}

std::vector<RimsInfo> WheelCatalogue::Tires() {
    return ReadIndex("Catalogue/Tires.json");
}

} // namespace rz
