#pragma once

#include <memory>
#include <string>
#include <vector>

#include "car/records/SimpleCarData.h"
#include "platform/reflect/Describe.h"

namespace rz {

class Texture;

// The public face of a player, as the backend gives it to everybody.
struct SocialProfile {
    std::string PlayerID;
    std::string Avatar;
    std::string Nick;
    std::string Club;

    std::shared_ptr<Texture> GetSpriteAvatar() const;
};
BOOST_DESCRIBE_STRUCT(SocialProfile, (), (PlayerID, Avatar, Nick, Club))

// Another player's garage, without the hidden cars.
struct UserAndCarList {
    std::string Nickname;
    std::vector<SimpleCarData> Cars;
    int CarsCount = 0;
    int HiddenCount = 0;
};
BOOST_DESCRIBE_STRUCT(UserAndCarList, (), (Nickname, Cars, CarsCount, HiddenCount))

} // namespace rz
