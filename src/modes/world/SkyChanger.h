#pragma once

#include "modes/world/SkyType.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace rz {

class ReflectionProbe;
class Sky;

struct CustomSky {
    SkyType skyType = SkyType::BLUE_SKY;
    std::shared_ptr<Sky> skybox;
    Color fogColor;
    Color ambientSkyColor;
    Color ambientEquatorColor;
    Color ambientGroundColor;
    Ref<SceneObject> directionalLight;
    Ref<ReflectionProbe> reflectionProbe;
};

BOOST_DESCRIBE_STRUCT(CustomSky, (),
                      (skyType, skybox, fogColor, ambientSkyColor, ambientEquatorColor, ambientGroundColor,
                       directionalLight, reflectionProbe))

// Switches a place between its skies, and starts it under the blue one.
class SkyChanger : public Component {
public:
    static inline Ref<SkyChanger> ins;

    std::vector<CustomSky> customSkyes;
    Ref<SceneObject> directionLightEnabled;

    void OnStart() override;

    // Falls back on the blue sky, and changes nothing when that is missing too.
    void ChangeSky(SkyType type);
    void ApplySky(const CustomSky& sky);

    BOOST_DESCRIBE_CLASS(SkyChanger, (Component), (customSkyes, directionLightEnabled, ChangeSky), (), ())
};

} // namespace rz
