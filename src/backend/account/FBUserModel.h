#pragma once

#include <string>

#include "platform/reflect/Describe.h"

namespace rz {

// A user of the social network.
struct FBUserModel {
    std::string Username;
    std::string FacebookID;
};
BOOST_DESCRIBE_STRUCT(FBUserModel, (), (Username, FacebookID))

} // namespace rz
