/*
 * Sorts lights into one sun, where the last directional light added replaces any before it, and a
 * list of lamps held by pointer, which must outlive it.
 */
#include "platform/render/pipeline/Lighting.h"

#include "platform/render/pipeline/Tone.h"

namespace rz {

void Lighting::Add(const Light& light) {
    if (light.type == LightType::Directional) {
        toSun = -light.Object().Forward();
        sunLight = Tone::Linear(light.color) * light.intensity;
        shadows = light.shadows;
        bakedSun = light.baked;
    } else if (light.intensity > 0 && light.range > 0) {
        lamps.push_back(&light);
    }
}

} // namespace rz
