/*
 * Registers the component, whose settings are plain data with no behaviour here.
 */
#include "platform/render/ColorGrading.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(ColorGrading);

} // namespace rz
