/*
 * Fills pooled swatches from the list's colours; a pick reads the colour back from the swatch's
 * image, so a reused swatch gives what it shows.
 */
#include "garage/colors/ColorList.h"

#include "garage/colors/ColorPicker.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace rz {

RZ_COMPONENT(ColorList);
RZ_COMPONENT(ColorListElement);

void ColorListElement::Setup(int index, const std::vector<Color>& all) {
    Img->SetColor(all.at(index));
}

void ColorListElement::Pick() {
    Object().GetComponentInParent<ColorPicker>()->Pick(Img->GetColor());
}

} // namespace rz
