/*
 * Holds one colour both as HSB and as RGB. A slider writes its HSB part, and ApplyColor derives
 * the RGB from it and raises the event; UpdateSliders goes the other way, silently.
 */
#include "garage/colors/ColorSlidersPanel.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Slider.h"

namespace rz {

RZ_COMPONENT(ColorSlidersPanel);

void ColorSlidersPanel::SetHue(float value) {
    CurrentColorHSB.hue = value;
    ApplyColor();
}

void ColorSlidersPanel::SetSaturation(float value) {
    CurrentColorHSB.saturation = value;
    ApplyColor();
}

void ColorSlidersPanel::SetBrightnes(float value) {
    CurrentColorHSB.brightness = value;
    ApplyColor();
}

void ColorSlidersPanel::ApplyColor() {
    CurrentColor = CurrentColorHSB.ToColor();
    ShowColor();
    OnChangeColor.Raise(CurrentColor);
}

void ColorSlidersPanel::UpdateSliders(Color color) {
    CurrentColor = color;
    // The old shade goes in so that a grey leaves the hue slider where it was.
    CurrentColorHSB = ColorHSB::From(color, CurrentColorHSB);
    ShowColor();
}

void ColorSlidersPanel::ShowColor() {
    // With notification, showing a colour could come back as a change by the player.
    _sliderHue->SetValueWithoutNotify(CurrentColorHSB.hue);
    _sliderSaturation->SetValueWithoutNotify(CurrentColorHSB.saturation);
    _sliderBrightnes->SetValueWithoutNotify(CurrentColorHSB.brightness);
}

} // namespace rz
