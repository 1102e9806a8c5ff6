#pragma once

#include "platform/reflect/Describe.h"

namespace rz {

// The side that a decal was placed from, once for each surface that it can lie on: body, glass, chrome, details
// and accessories. Stored by number.
BOOST_DEFINE_ENUM_CLASS(DecalSide, NONE, LEFT, RIGHT, TOP, FRONT, BACK, G_LEFT, G_RIGHT, G_TOP, G_FRONT, G_BACK,
                        CH_LEFT, CH_RIGHT, CH_TOP, CH_FRONT, CH_BACK, DT_LEFT, DT_RIGHT, DT_TOP, DT_FRONT, DT_BACK,
                        AC_LEFT, AC_RIGHT, AC_TOP, AC_FRONT, AC_BACK);

// The surface alone, as the editor offers it.
BOOST_DEFINE_ENUM_CLASS(DecalPlacement, NONE, BODY, CHROME, GLASSES, DETAILS, ACCESSORIES);

// The side without its surface. For a number that is no side, the first gives NONE and the second the number.
DecalSide GetOriginalSide(DecalSide side);
DecalSide GlassSideToNormal(DecalSide side);
// Puts a body side on a surface; any other side stays as it is.
DecalSide NormalToPlacementSide(DecalSide side, DecalPlacement placement);
DecalPlacement PlacementOf(DecalSide side);

} // namespace rz
