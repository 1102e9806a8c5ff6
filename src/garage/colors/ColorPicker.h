#pragma once

#include "garage/colors/ColorSlidersPanel.h"

namespace rz {

class ColorSquare;
class Image;
class Label;

// The colour picker of the editors, which hold it as the fragment ColorPanel: the three sliders on tracks that show
// where they lead, a square of shades, and swatches. It leaves the alpha as it was given.
//   _picker->UpdateSliders(color);
//   _picker->OnChangeColor.Subscribe(this, &MyDialog::Repaint);
class ColorPicker : public ColorSlidersPanel {
public:
    void OnCreate() override;
    // As if the player had mixed it.
    void Pick(Color color);

private:
    void ShowColor() override;

    Ref<ColorSquare> _square;
    Ref<Image> _saturationTrack;
    Ref<Image> _brightnessTrack;
    Ref<Image> _sample;
    Ref<Label> _code;

    BOOST_DESCRIBE_CLASS(ColorPicker, (ColorSlidersPanel), (), (),
                         (_square, _saturationTrack, _brightnessTrack, _sample, _code))
};

} // namespace rz
