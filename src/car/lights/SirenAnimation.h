#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace rz {

class LensFlare;

// One blinking flare of a siren.
class SirenAnimation : public Component {
public:
    Ref<LensFlare> flare;
    float blankDuration = 0.3f;
    // Before the first blink, so that the flares of one siren are out of step.
    float delay = 0;
    Color sirenColor = Colors::White;
    // Between blinks.
    Color endColor = Colors::Black;

    // Does nothing while its object is inactive.
    void PlayAnimation(bool active);

    void OnStart() override;

private:
    void PlaySirenAnimation();

    BOOST_DESCRIBE_CLASS(SirenAnimation, (Component), (flare, blankDuration, delay, sirenColor, endColor), (), ())
};

} // namespace rz
