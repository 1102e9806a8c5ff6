#pragma once

#include "platform/scene/Component.h"

namespace rz {

class ColorGrading;

// Keeps a camera's colour grading on or off, as the graphics settings want it.
class PostEffectsActivator : public Component {
public:
    Ref<ColorGrading> colorPosteffect;

    void OnStart() override;
    void PostEffects();

    BOOST_DESCRIBE_CLASS(PostEffectsActivator, (Component), (colorPosteffect), (), ())
};

} // namespace rz
