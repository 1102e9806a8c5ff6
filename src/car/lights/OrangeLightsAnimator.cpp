/*
 * Fades the material's tint from white to the other colour and back for as long as the component
 * lives.
 */
#include "car/lights/OrangeLightsAnimator.h"

#include "platform/render/Material.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/tween/Tween.h"

namespace rz {

RZ_COMPONENT(OrangeLightsAnimator);

void OrangeLightsAnimator::OnStart() {
    if (!mat) return;
    // The tint belongs to the material, so it is reset to match the tween's first value.
    mat->tintColor = Colors::White;
    TweenValue(this, Colors::White, fullAlpha, duration, [this](Color color) {
        mat->tintColor = color;
    }).Loops(Tween::Endless, LoopType::BackAndForth);
}

} // namespace rz
