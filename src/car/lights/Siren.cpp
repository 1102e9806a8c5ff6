/*
 * Passes the light bar's commands on to each of its flares.
 */
#include "car/lights/Siren.h"

#include "car/lights/SirenAnimation.h"
#include "platform/render/LensFlare.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Siren);

void Siren::DisableSiren() {
    // This only blackens the flare; switching it off is left to PlayAnimation(false).
    for (const auto& animation : flares) animation->flare->color = Colors::Black;
}

void Siren::ActiveSiren(bool active) {
    for (const auto& animation : flares) animation->PlayAnimation(active);
}

} // namespace rz
