#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"

namespace rz {

// The frame rate over the last half second.
class FpsDisplay : public Component {
public:
    void OnFrame() override {
        ++_frames;
        _seconds += Time::UnscaledDelta();
        if (_seconds < period) return;
        _label->SetText(fmt::format("{:.0f} FPS", _frames / _seconds));
        _frames = _seconds = 0;
    }

private:
    static constexpr float period = 0.5f;

    Ref<Label> _label;
    float _frames = 0;
    float _seconds = 0;

    BOOST_DESCRIBE_CLASS(FpsDisplay, (Component), (), (), (_label))
};

RZ_COMPONENT(FpsDisplay);

} // namespace rz
