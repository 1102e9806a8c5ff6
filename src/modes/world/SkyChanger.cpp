/*
 * Finds a sky by its type, writes its colours and skybox to the current Environment, and swaps the
 * light and the reflection probe that go with it. Only the instance that claims the singleton
 * applies a sky at start.
 */
#include "modes/world/SkyChanger.h"

#include <algorithm>

#include "platform/render/Environment.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/Sky.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(SkyChanger);

void SkyChanger::OnStart() {
    if (ClaimSingleton(ins)) ChangeSky(SkyType::BLUE_SKY);
}

void SkyChanger::ChangeSky(SkyType type) {
    auto sky = std::ranges::find(customSkyes, type, &CustomSky::skyType);
    if (sky == customSkyes.end()) sky = std::ranges::find(customSkyes, SkyType::BLUE_SKY, &CustomSky::skyType);
    if (sky != customSkyes.end()) ApplySky(*sky);
}

void SkyChanger::ApplySky(const CustomSky& sky) {
    // Has to come before the field is overwritten, which is the only record of the light that is
    // on.
    if (directionLightEnabled) directionLightEnabled->SetActive(false);
    directionLightEnabled = sky.directionalLight;

    Ambience& ambience = Environment::Current();
    ambience.sky = sky.skybox;
    ambience.fogColor = sky.fogColor;
    ambience.ambientSky = sky.ambientSkyColor;
    ambience.ambientEquator = sky.ambientEquatorColor;
    ambience.ambientGround = sky.ambientGroundColor;

    if (directionLightEnabled) directionLightEnabled->SetActive(true);
    // All go off before one goes on, so a probe that two skies share still ends up on.
    for (const CustomSky& other : customSkyes) {
        if (other.reflectionProbe) other.reflectionProbe->Object().SetActive(false);
    }
    if (sky.reflectionProbe) sky.reflectionProbe->Object().SetActive(true);
}

} // namespace rz
