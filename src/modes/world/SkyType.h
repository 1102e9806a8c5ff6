/*
 * The keys by which SkyChanger looks up its skies.
 */
#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

enum class SkyType { BLUE_SKY, NIGHT, SUNNY, RAINY, ORANGE_SKY, PURPLE_SKY, DARK_NIGHT };
// A value added to the enum has to be added here too.
BOOST_DESCRIBE_ENUM(SkyType, BLUE_SKY, NIGHT, SUNNY, RAINY, ORANGE_SKY, PURPLE_SKY, DARK_NIGHT)

} // namespace rz
