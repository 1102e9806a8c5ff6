#pragma once

#include <vector>

#include "garage/decals/DecalCategory.h"
#include "platform/ui/Sprite.h"

namespace rz {

// A decal of the catalogue, and where it lies in the picture that all of them share.
struct ShopDecalData {
    static constexpr const char* Picture = "Catalogue/Decals.png";

    int id = 0;
    std::string name;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Sprite GetSprite() const { return {Picture, Rect{{x, y}, {width, height}}}; }
};
BOOST_DESCRIBE_STRUCT(ShopDecalData, (), (id, name, x, y, width, height))

// A collection of decals at one price.
struct DecalAtlas {
    DecalCategory category = DecalCategory::NONE;
    // In gold, for each decal.
    int cost = 0;
    // Its first id, and the one after its last.
    int plusForCounter = 0;
    int counterSeparator = 0;
    std::vector<ShopDecalData> atlasDecals;

    static std::vector<DecalAtlas> LoadAll();
};
BOOST_DESCRIBE_STRUCT(DecalAtlas, (), (cost, plusForCounter, counterSeparator, atlasDecals))

} // namespace rz
