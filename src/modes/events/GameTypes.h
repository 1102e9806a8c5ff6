#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

BOOST_DEFINE_ENUM_CLASS(GameTypes, NONE, FREE_RIDE, DANCING, HOPPING, HOPPING_TRAINING, RACE, ONLINE_FREERIDE);

// RENEWAL is the repeat mode.
BOOST_DEFINE_ENUM_CLASS(DanceControl, NONE, CLASSIC, SHOW, SIMPLE, RENEWAL);

} // namespace rz
