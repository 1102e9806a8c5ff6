#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

// Which of a car's materials an accessory or a rim part wears; NONE keeps the model's own. Stored by number.
BOOST_DEFINE_ENUM_CLASS(MaterialType, NONE, BODY_1, BODY_2, CHROME, ACCESSORIES, RIMS_1, RIMS_2, GLASS, SUSPENSION);

} // namespace rz
