#pragma once

#include <optional>

#include "car/records/CarData.h"
#include "modes/hopping/LastHoppingData.h"

namespace rz {

// Another player's recorded duel, and the car that it was hopped with.
struct OpponentHoppingData {
    std::string fbid;
    std::string Username;
    LastHoppingData lastHoppingData;
    std::optional<CarData> GarageCarData;
};
BOOST_DESCRIBE_STRUCT(OpponentHoppingData, (), (fbid, Username, lastHoppingData, GarageCarData))

} // namespace rz
