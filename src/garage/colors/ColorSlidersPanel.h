#pragma once

#include "garage/colors/ColorHSB.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace rz {

class Slider;

// A colour that is mixed with three sliders.
class ColorSlidersPanel : public Component {
public:
    ColorHSB CurrentColorHSB;
    Color CurrentColor;
    // The player has changed it.
    Event<Color> OnChangeColor;

    void SetHue(float value);
    void SetSaturation(float value);
    void SetBrightnes(float value);
    void ApplyColor();
    // Takes this colour without raising the event.
    void UpdateSliders(Color color);
    Color GetOnlyCurrentColorWitoutBrightnes() const { return ColorHSB{CurrentColorHSB.hue, 1, 1}.ToColor(); }

protected:
    virtual void ShowColor();

private:
    Ref<Slider> _sliderHue;
    Ref<Slider> _sliderSaturation;
    Ref<Slider> _sliderBrightnes;

    BOOST_DESCRIBE_CLASS(ColorSlidersPanel, (Component), (CurrentColor, SetHue, SetSaturation, SetBrightnes), (),
                         (_sliderHue, _sliderSaturation, _sliderBrightnes))
};

} // namespace rz
