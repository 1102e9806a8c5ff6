#pragma once

#include "platform/ui/Button.h"

namespace rz {

// While a finger or one of its keys is on it, it holds the VirtualInput button `button`, and pushes the axis `axis`
// by `axisValue`.
class VirtualButton : public Button {
public:
    Operations onPress;
    Operations onRelease;

    const std::string& ButtonName() const { return _button; }
    const std::string& AxisName() const { return _axis; }

private:
    void OnPressedChanged(bool pressed) override;

    std::string _button;
    // Further buttons that it holds.
    std::vector<std::string> _with;
    std::string _axis;
    float _axisValue = 1;
    // However long the finger stays, the button is only tapped.
    bool _momentary = false;

    BOOST_DESCRIBE_CLASS(VirtualButton, (Button), (onPress, onRelease), (),
                         (_button, _with, _axis, _axisValue, _momentary))
};

} // namespace rz
