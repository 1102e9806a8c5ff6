/*
 * Reads the teleport places of a loaded location from its scene markers and picks points from
 * them. Load makes a plain copy of the positions, so the result does not follow markers that move
 * later.
 */
#include "modes/scene/FreerideLocation.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"

namespace rz {

std::optional<FreerideLocation> FreerideLocation::Load(const std::string& locationID) {
    for (SceneObject* root : Scenes::Roots()) {
        const Ref<SceneObject> places = root->SceneName() == locationID ? root->FindDeep("Teleports") : nullptr;
        if (!places) continue;
        FreerideLocation location;
        // The numbers must run from 1 without a gap: with Place1, Place2 and Place4, the loop ends
        // after two places. The number becomes the index that Find looks for.
        for (int index = 1; const Ref<SceneObject> place = places->Find("Place" + std::to_string(index)); ++index) {
            Teleport& teleport = location.teleports.emplace_back(Teleport{index});
            for (const SceneObject* spot : place->Children()) teleport.positions.push_back(spot->Position());
        }
        return location;
    }
    return {};
}

const Teleport* FreerideLocation::Find(int placeIndex) const {
    const auto place = std::ranges::find(teleports, placeIndex, &Teleport::index);
    // The pointer leads into teleports, so it is good only while this location lives and its list
    // is unchanged.
    return place == teleports.end() ? nullptr : &*place;
}

Vector3 FreerideLocation::GetRandomPosition(int placeIndex) const {
    const Teleport* place = Find(placeIndex);
    if (!place || place->positions.empty()) return {};
    return place->positions[Random::Range(0, static_cast<int>(place->positions.size()))];
}

} // namespace rz
