#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

enum class Ease { OutQuad, Linear, InQuad, InOutQuad, OutCubic, InOutSine, OutBack, OutBounce };
BOOST_DESCRIBE_ENUM(Ease, OutQuad, Linear, InQuad, InOutQuad, OutCubic, InOutSine, OutBack, OutBounce)

// Maps 0..1 to 0..1; OutBack overshoots on the way.
float Eased(Ease ease, float t);

} // namespace rz
