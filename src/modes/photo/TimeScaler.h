#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;
class Slider;

// Slow motion and still frames for the photo camera. The interface keeps its speed.
class TimeScaler : public Component {
public:
    void OnFrame() override;

    void SetTimeScale(float scale);
    // Freezes the game, or lets it go on as it did before.
    void StopCadr();
    void SetNormalTimeScale() { SetTimeScale(1); }
    static bool IsFrozen();

private:
    Ref<Label> textTimeScale;
    Ref<Slider> slider;
    float lastTime = 1;
    float _shownScale = -1;

    BOOST_DESCRIBE_CLASS(TimeScaler, (Component), (SetTimeScale, StopCadr, SetNormalTimeScale), (),
                         (textTimeScale, slider))
};

} // namespace rz
