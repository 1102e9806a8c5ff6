/*
 * Blinks one flare by tweening its colour in an endless loop. PlayAnimation resets everything
 * first and then, if asked to run, starts the loop after the delay.
 */
#include "car/lights/SirenAnimation.h"

#include "platform/render/LensFlare.h"
#include "platform/render/Material.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Tween.h"

namespace rz {

RZ_COMPONENT(SirenAnimation);

void SirenAnimation::OnStart() {
    flare->flare = Material::Load("Flares/FrontFlare");
}

void SirenAnimation::PlayAnimation(bool active) {
    if (!Object().ActiveInHierarchy()) return;
    // A start still waiting and a blink already running are both dropped, so a quick off and on
    // leaves one loop, and an off is not undone by a late start.
    CancelCalls(this);
    KillTweensOf(this);
    flare->color = endColor;
    flare->SetEnabled(active);
    if (active) CallAfter(this, delay, [this] { PlaySirenAnimation(); });
}

void SirenAnimation::PlaySirenAnimation() {
    TweenValue(this, endColor, sirenColor, blankDuration, [this](Color color) {
        flare->color = color;
    }).Loops(Tween::Endless);
}

} // namespace rz
