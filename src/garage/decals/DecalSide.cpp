/*
 * Converts sides by arithmetic on their numbers, which run after NONE in blocks of five, one block
 * for each entry of `surfaces`. Reordering either list breaks it.
 */
#include "garage/decals/DecalSide.h"

#include <algorithm>
#include <array>

namespace rz {
namespace {

constexpr int sidesPerSurface = 5;
// In the order of DecalSide.
constexpr std::array surfaces{DecalPlacement::BODY, DecalPlacement::GLASSES, DecalPlacement::CHROME,
                              DecalPlacement::DETAILS, DecalPlacement::ACCESSORIES};

bool IsSide(DecalSide side) {
    return side >= DecalSide::LEFT && side <= DecalSide::AC_BACK;
}

int IndexOf(DecalSide side) {
    return static_cast<int>(side) - 1;
}

} // namespace

DecalSide GetOriginalSide(DecalSide side) {
    return IsSide(side) ? GlassSideToNormal(side) : DecalSide::NONE;
}

DecalSide GlassSideToNormal(DecalSide side) {
    // G_TOP is 8, so its index is 7, and 7 % 5 + 1 = 3 is TOP.
    return IsSide(side) ? static_cast<DecalSide>(IndexOf(side) % sidesPerSurface + 1) : side;
}

DecalSide NormalToPlacementSide(DecalSide side, DecalPlacement placement) {
    const auto* surface = std::ranges::find(surfaces, placement);
    if (!IsSide(side) || side > DecalSide::BACK || surface == surfaces.end()) return side;
    // FRONT on CHROME is 4 + 2 * 5 = 14, CH_FRONT.
    return static_cast<DecalSide>(static_cast<int>(side) + (surface - surfaces.begin()) * sidesPerSurface);
}

DecalPlacement PlacementOf(DecalSide side) {
    return IsSide(side) ? surfaces[IndexOf(side) / sidesPerSurface] : DecalPlacement::BODY;
}

} // namespace rz
