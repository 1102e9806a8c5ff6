#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

// What the catalogue filters its atlases by. The partners are collections of brands.
BOOST_DEFINE_ENUM_CLASS(DecalCategory, NONE, PINSTRIPES, GEOMETRY, COLORED, FLAGS, PARTNER_A, PINSTRIPES_OTHER, LINES,
                        PARTNER_B, PARTNER_B2, PARTNER_C_OTHER, PARTNER_B_AND_C);

} // namespace rz
