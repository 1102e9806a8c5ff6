/*
 * Checks that a decal side splits into a view and a surface and that joining the two gives the
 * same side back.
 */
#include "garage/decals/DecalSide.h"

#include <gtest/gtest.h>

namespace rz {

TEST(DecalSide, ASideSplitsIntoItsViewAndItsSurface) {
    using enum DecalSide;
    for (const auto& [side, view, surface] : {std::tuple{BACK, BACK, DecalPlacement::BODY},
                                              {G_LEFT, LEFT, DecalPlacement::GLASSES},
                                              {CH_FRONT, FRONT, DecalPlacement::CHROME},
                                              {DT_BACK, BACK, DecalPlacement::DETAILS},
                                              {AC_TOP, TOP, DecalPlacement::ACCESSORIES},
                                              {NONE, NONE, DecalPlacement::BODY}}) {
        EXPECT_EQ(GetOriginalSide(side), view);
        EXPECT_EQ(PlacementOf(side), surface);
        EXPECT_EQ(NormalToPlacementSide(view, surface), side);
    }
    // A side that already names a surface is left as it is, so G_LEFT stays G_LEFT although chrome
    // is asked for.
    EXPECT_EQ(NormalToPlacementSide(G_LEFT, DecalPlacement::CHROME), G_LEFT);
    EXPECT_EQ(NormalToPlacementSide(LEFT, DecalPlacement::NONE), LEFT);
    // A number outside the enum counts as body.
    EXPECT_EQ(PlacementOf(static_cast<DecalSide>(99)), DecalPlacement::BODY);
}

} // namespace rz
