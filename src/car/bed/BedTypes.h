/*
 * Holds the choices shared by the bed code: which part is worked, which way it moves, and the side
 * on which a layer hinges.
 */
#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

// SPIN is fixed at 13, so the values 5 to 12 have no name.
enum class BedControls { NONE, LAYER_1, LAYER_2, LAYER_3, LAYER_4, SPIN = 13 };
BOOST_DESCRIBE_ENUM(BedControls, NONE, LAYER_1, LAYER_2, LAYER_3, LAYER_4, SPIN)

enum class BedMoves { NONE, MOVE_UP, MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT };
BOOST_DESCRIBE_ENUM(BedMoves, NONE, MOVE_UP, MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT)

enum class FrameSide { NONE, LEFT, RIGHT, BACK, FRONT };
BOOST_DESCRIBE_ENUM(FrameSide, NONE, LEFT, RIGHT, BACK, FRONT)

enum class UpOrDown { NONE, UP, DOWN };

} // namespace rz
