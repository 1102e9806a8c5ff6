#pragma once

#include "garage/rims/RimData.h"
#include "social/designs/SharedDesign.h"

namespace rz {

// A custom rim, published with the rim's own id.
using SharedRim = SharedDesign<RimData>;

} // namespace rz
