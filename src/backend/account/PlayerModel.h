#pragma once

#include <optional>
#include <string>

#include "platform/reflect/Describe.h"

namespace rz {

// The social-network profile of the player who is logged in.
struct PlayerModel {
    std::string fbID;
    // Ends in "picture?type=", so that a size can be appended.
    std::string iconUrl;
    std::string name;
    std::optional<std::string> last_name;
    std::optional<std::string> email;

    bool operator==(const PlayerModel&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlayerModel, (), (fbID, iconUrl, name, last_name, email))

} // namespace rz
