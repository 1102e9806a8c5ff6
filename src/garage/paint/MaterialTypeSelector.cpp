/*
 * Ticks the toggle if its finish is the paint's, and shows the colour opaque, whatever alpha the
 * paint has.
 */
#include "garage/paint/MaterialTypeSelector.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace rz {

RZ_COMPONENT(MaterialTypeSelector);

void MaterialTypeSelector::Show(const CarPaintParam& paint) {
    GetComponent<Toggle>()->SetOnWithoutNotify(paint.colorType == colorType);
    _sample->SetColor(paint.color.WithAlpha(1));
}

} // namespace rz
