#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

// The backend sends the number.
BOOST_DEFINE_ENUM_CLASS(Holidays, NONE, CHRISTMAS, HALLOWEEN, SAINT_PATRICKS_DAY, EASTER, INDEPENDENCE_DAY);

} // namespace rz
