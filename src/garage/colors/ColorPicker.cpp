/*
 * Adds a square of shades, swatches and tinted tracks to the three sliders. A shade from the
 * square goes through ApplyColor, a swatch through Pick, and both end in ShowColor and the change
 * event.
 */
#include "garage/colors/ColorPicker.h"

#include "garage/colors/ColorSquare.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace rz {

RZ_COMPONENT(ColorPicker);

void ColorPicker::OnCreate() {
    _square->picked.Subscribe(this, [this](ColorHSB shade) {
        CurrentColorHSB = shade;
        ApplyColor();
    });
}

void ColorPicker::Pick(Color color) {
    UpdateSliders(color.WithAlpha(CurrentColor.a));
    // UpdateSliders is silent, so the event is raised here.
    OnChangeColor.Raise(CurrentColor);
}

void ColorPicker::ShowColor() {
    ColorSlidersPanel::ShowColor();
    const auto [hue, saturation, brightness, alpha] = CurrentColorHSB;
    _square->shade = CurrentColorHSB;
    _saturationTrack->SetGradient(ColorHSB{hue, 0, brightness}.ToColor(), ColorHSB{hue, 1, brightness}.ToColor());
    _brightnessTrack->SetGradient(Colors::Black, ColorHSB{hue, saturation, 1}.ToColor());
    _sample->SetColor(CurrentColor.WithAlpha(1));
    // std::size counts the literal's closing null, so up to seven characters are kept.
    _code->SetText(CurrentColor.Hex().substr(0, std::size("RRGGBB")));
}

} // namespace rz
