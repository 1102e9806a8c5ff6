/*
 * Plays a message from start to end without the player. OnAttach makes it invisible and deaf to
 * touches, and OnOpen chains two fades, the second of which destroys the object.
 */
#include "app/dialogs/BaseScreenMessage.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(CityZoneSM);

void BaseScreenMessage::OnAttach() {
    _canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    _canvasGroup->alpha = 0;
    _canvasGroup->takesTouches = false;
}

void BaseScreenMessage::OnOpen(Action, const Params&) {
    // With the default times it fades in for 1 second, stays for 2, fades out for 1 and is gone
    // after 4.
    Fade(1, startDelay, showAnimationDuration,
         [this] { Fade(0, hideDelay, hideAnimationDuration, [this] { Destroy(Object()); }); });
}

void BaseScreenMessage::Fade(float to, float delay, float seconds, Action done) {
    // The starting alpha is read at the call, which is why the fade out is begun only when the
    // fade in is complete.
    TweenValue(this, _canvasGroup->alpha, to, seconds, [this](float alpha) { _canvasGroup->alpha = alpha; })
        .Delay(delay)
        .OnComplete(std::move(done));
}

void CityZoneSM::OnOpen(Action onClose, const Params& param) {
    text->SetTranslated(param.GetText(0));
    BaseScreenMessage::OnOpen(std::move(onClose), param);
}

} // namespace rz
