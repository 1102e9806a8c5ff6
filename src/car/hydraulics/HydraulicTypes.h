#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

// Front side 1 and rear side 2 are both on the car's left; docs/hydraulics.md has the table.
enum class WheelSide { NONE, LEFT, RIGHT };
BOOST_DESCRIBE_ENUM(WheelSide, NONE, LEFT, RIGHT)

enum class DanceMoves { NONE, HOP_FRONT, HOP_BACK, HOP_RIGHT, HOP_LEFT, HOP_FULL };
BOOST_DESCRIBE_ENUM(DanceMoves, NONE, HOP_FRONT, HOP_BACK, HOP_RIGHT, HOP_LEFT, HOP_FULL)

} // namespace rz
