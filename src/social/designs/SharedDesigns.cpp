/*
 * Wraps an accessory group or a rim in its publishing record, with an IdOf overload for each type
 * to read the id.
 */
#include "app/GameManager.h"
#include "platform/scene/Time.h"
#include "social/designs/SharedAccessoriesGroup.h"
#include "social/designs/SharedRim.h"

namespace rz {
namespace {

std::string IdOf(const AccGrpData& group) {
    return group.uID;
}

// A rim without an id yields an empty string.
std::string IdOf(const RimData& rim) {
    return rim.uID.value_or("");
}

} // namespace

template <class Data>
SharedDesign<Data> SharedDesign<Data>::ForPublishing(std::string name, std::string author, Data design) {
    std::string uID = IdOf(design);
    return {.uID = std::move(uID),
            .name = std::move(name),
            .author = std::move(author),
            .data = std::move(design),
            .lastUpdate = Calendar::Now().ticks,
            .gameVersion = std::string(GameManager::BundleVersion)};
}

// The template's body is in this source file, so a further design type needs its own IdOf and a
// line here.
template struct SharedDesign<AccGrpData>;
template struct SharedDesign<RimData>;

} // namespace rz
