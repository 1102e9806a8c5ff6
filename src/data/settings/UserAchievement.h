/*
 * A plain record of one achievement's progress and claimed state, compared field by field and
 * described for reflection.
 */
#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

struct UserAchievement {
    float progress = 0;
    bool claimed = false;

    bool operator==(const UserAchievement&) const = default;
};
BOOST_DESCRIBE_STRUCT(UserAchievement, (), (progress, claimed))

} // namespace rz
