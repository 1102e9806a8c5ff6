/*
 * Sets the flare's brightness from its distance to the main camera after each frame's updates.
 * With the flare off or no main camera, the brightness stays as it was.
 */
#include "car/lights/FixedFlare.h"

#include "platform/render/Camera.h"
#include "platform/render/LensFlare.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

constexpr float leastDistance = 0.01f;

} // namespace

RZ_COMPONENT(FixedFlare);

void FixedFlare::OnStart() {
    flare = GetComponent<LensFlare>();
}

void FixedFlare::OnLateFrame() {
    const Ref<Camera> cam = flare->Enabled() ? Camera::Main() : nullptr;
    if (!cam) return;
    const float distance = glm::distance(Object().Position(), cam->Object().Position());
    // At size 3, a distance of 4 gives 1.5 and 100 gives 0.3. The least distance avoids a division
    // by zero and caps the result at ten times the size.
    flare->brightness = size / std::sqrt(std::max(distance, leastDistance));
}

} // namespace rz
