/*
 * Fills one round's line with its scores and number, puts the win and lose marks beside the right
 * scores, then slides the line in.
 */
#include "modes/hopping/RoundResultsPanel.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(RoundResultsPanel);

void RoundResultsPanel::UpdateView(const HoppingRoundResult& result) {
    userResults->SetText(std::to_string(result.playerResult));
    opponentsResults->SetText(std::to_string(result.opponentResult));
    roundNumber->SetTranslated("ROUND {0}", result.roundNumber);
    // Keeping the local pose lets a mark take the same offset beside either score. A tie puts the
    // win mark on the player's side.
    indicatorWin->SetParent(result.IsPlayerWin() ? userIndicator : opponentIndicator, SceneObject::Keep::LocalPose);
    indicatorLose->SetParent(result.IsPlayerWin() ? opponentIndicator : userIndicator, SceneObject::Keep::LocalPose);
    PlayAnimation();
}

// The template leaves it out of place.
void RoundResultsPanel::PlayAnimation() {
    Object().SetActive(true);
    TweenLocalPosition(this, Object(), {}, duration).Easing(Ease::OutBack).Unscaled();
}

} // namespace rz
