#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/reflect/Describe.h"

namespace rz {

class Texture;

struct LocationData {
    // Opens it for good, whatever the level.
    int goldCost = 0;
    int levelForOpen = 0;
    // A key of the translation.
    std::string locationName;
    // The name of its scene, its picture, its teleport table and its unlock flag.
    std::string locationID;
    float locationMultiplerMoney = 1;
    float locationMultiplerExperience = 1;
    int HoppingMinBet = 0;
    int HoppingMaxBet = 0;
    std::string locationAddress;
    // In fractions of the map, from its top left.
    Vector2 mapPosition;

    // Null when it has none.
    std::shared_ptr<Texture> GetImagePreview() const;
    bool IsOpened() const;
};
BOOST_DESCRIBE_STRUCT(LocationData, (),
                      (goldCost, levelForOpen, locationName, locationID, locationMultiplerMoney,
                       locationMultiplerExperience, HoppingMinBet, HoppingMaxBet, locationAddress, mapPosition))

} // namespace rz
