#pragma once

#include "platform/scene/Component.h"

namespace rz {

class CarSettings;
class HeadlightAnimationRotate;
class LensFlare;
class Siren;

// On a car's root. The headlights follow CarSettings::frontLights, which the player toggles; the rear lights follow the
// pedals. Any of its pieces may be missing.
class CarLights : public Component {
public:
    using Flares = std::vector<Ref<LensFlare>>;

    Ref<Siren> siren;
    Flares FrontFlares, BackFlares, BackRideFlares;
    Ref<SceneObject> frontLight, backRedLight, backWhiteLight;
    // With it, the headlights' flares wait for the lids.
    Ref<HeadlightAnimationRotate> carHeadlightAnimation;

    void OnCreate() override;
    void OnFrame() override;

private:
    void ApplyFlares();
    bool PlayerToggled() const;
    void FrontLights(bool active);
    void OpenLioghtsAnimationUpdate();
    static void FlaresActive(const Flares& flares, bool active);

    Ref<CarSettings> carSettings;
    bool frontLightIsActiveLastState = false;

    BOOST_DESCRIBE_CLASS(CarLights, (Component),
                         (siren, FrontFlares, BackFlares, BackRideFlares, frontLight, backRedLight, backWhiteLight,
                          carHeadlightAnimation),
                         (), ())
};

} // namespace rz
