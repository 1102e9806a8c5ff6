#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace rz {

class Sky;

// The light and air of a place.
struct Ambience {
    // Behind everything, and in reflections unless there is a probe. With none, they show a studio.
    std::shared_ptr<Sky> sky;
    Color ambientSky = Color::Rgb(0xB4BECD);
    Color ambientEquator = Color::Rgb(0x8C8F96);
    Color ambientGround = Color::Rgb(0x4B4844);
    // Stands in for the baked lamps on what has none, such as a car, as far as the sky is dark.
    Color lampFill = Colors::Black;
    float exposure = 1;
    float reflectionIntensity = 1;

    bool fog = false;
    Color fogColor = Color::Rgb(0xC4D4E2);
    float fogStart = 40;
    // Or the camera's far plane if that is nearer, so that nothing is seen to be cut off.
    float fogEnd = 500;
};

BOOST_DESCRIBE_STRUCT(Ambience, (),
                      (sky, ambientSky, ambientEquator, ambientGround, lampFill, exposure, reflectionIntensity, fog,
                       fogColor, fogStart, fogEnd))

// A scene's ambience. Of several, the last to be enabled holds.
class Environment final : public Component, public Ambience {
public:
    // The one that holds, or a neutral one. Change it freely, but do not keep it.
    static Ambience& Current();

    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Environment, (Component, Ambience), (), (), ())
};

} // namespace rz
