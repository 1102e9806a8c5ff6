#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

// An item of tuning, as the editors, the camera and the checkout name it.
BOOST_DEFINE_ENUM_CLASS(TuningDetailStates, NONE, RIMS, TIRES, COOLERS, CONTINENTAL_KITS, VISORS, WHEEL_ARCH,
                        CURB_FEELERS, DECALS, PAINT, LAYERS, ACCESSORIES, SOUND_ENGINE, CUSTOM_RIMS, RIMS_SIZE,
                        RIMS_EDIT, SUSPENSION_SETTINGS, PRIVACY, MIN_PRICE, INTERIOR, BED, SPEED_AND_HANDLING);

} // namespace rz
