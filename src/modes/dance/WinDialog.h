#pragma once

#include "app/dialogs/BaseDialog.h"
#include "modes/dance/DanceResult.h"

namespace rz {

class Label;
class WinRewardsPanel;

// The end of a dance: its score and rewards, paid once, whichever way the player leaves for the garage.
class WinDialog : public BaseDialog {
public:
    bool isRewarded = false;
    // Nothing sets it in play.
    bool Reward2x = false;

    void OnOpen(const Params& param) override;
    void OnDialogClose() override;
    void BackButtonActions() override { GoToGarage(); }

    void GetReward();
    void GoToGarage();
    void ShareGame();
    void ShowRewardedVideo() {}

private:
    Ref<Label> scoreText;
    Ref<Label> resultsDanceHitsText;
    Ref<Label> resultsDanceAccuracyText;
    Ref<Label> trackText;
    Ref<WinRewardsPanel> rewardPanel;
    Ref<SceneObject> rewardedVideoButton;
    Ref<SceneObject> shareButton;
    DanceResult danceResult;

    BOOST_DESCRIBE_CLASS(WinDialog, (BaseDialog), (isRewarded, Reward2x, GetReward, GoToGarage, ShareGame), (),
                         (scoreText, resultsDanceHitsText, resultsDanceAccuracyText, trackText, rewardPanel,
                          rewardedVideoButton, shareButton, danceResult))
};

} // namespace rz
