#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

// How a dance went.
struct DanceResult {
    int score = 0;
};
BOOST_DESCRIBE_STRUCT(DanceResult, (), (score))

} // namespace rz
