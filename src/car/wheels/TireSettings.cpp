/*
 * Registers a component that holds data and has no behaviour.
 */
#include "car/wheels/TireSettings.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(TireSettings);

} // namespace rz
