#pragma once

#include "modes/hopping/HoppingRoundResult.h"
#include "platform/scene/Component.h"

namespace rz {

class Label;

// One round's line of the score board; hidden until that round is played.
class RoundResultsPanel : public Component {
public:
    void UpdateView(const HoppingRoundResult& result);

private:
    void PlayAnimation();

    Ref<Label> userResults;
    Ref<Label> opponentsResults;
    Ref<Label> roundNumber;
    // The two marks, and the places beside the two scores.
    Ref<SceneObject> indicatorWin;
    Ref<SceneObject> indicatorLose;
    Ref<SceneObject> userIndicator;
    Ref<SceneObject> opponentIndicator;
    float duration = 0.5f;

    BOOST_DESCRIBE_CLASS(RoundResultsPanel, (Component), (), (),
                         (userResults, opponentsResults, roundNumber, indicatorWin, indicatorLose, userIndicator,
                          opponentIndicator, duration))
};

} // namespace rz
