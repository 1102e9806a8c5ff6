/*
 * Toggles a panel between its resting place and the target, keeping it active until the slide has
 * ended.
 */
#include "online/room/SlidingPanel.h"

#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace rz {

void SlidingPanel::OnStart() {
    // Slide returns the panel here, so it must be read before the first slide.
    startLocalPosition = _panel->LocalPosition();
}

void SlidingPanel::Slide(float seconds, const std::string& showId, const std::string& hideId) {
    isShowed = !isShowed;
    // A slide still running the other way would pull against the new one.
    KillTweens(isShowed ? hideId : showId);
    _panel->SetActive(true);
    // A finger would miss what it aims at.
    const Ref<CanvasGroup> group = _panel->GetComponent<CanvasGroup>();
    group->takesTouches = false;
    TweenLocalPosition(this, _panel, isShowed ? targetShowPos->LocalPosition() : startLocalPosition, seconds)
        .Id(isShowed ? showId : hideId)
        .Unscaled()
        .OnComplete([this, group] {
            _panel->SetActive(isShowed);
            group->takesTouches = true;
        });
}

} // namespace rz
