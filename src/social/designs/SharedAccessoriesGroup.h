#pragma once

#include "garage/accessories/AccGrpData.h"
#include "social/designs/SharedDesign.h"

namespace rz {

using SharedAccessoriesGroup = SharedDesign<AccGrpData>;

} // namespace rz
