#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class WinRewardsPanel;

// What the repeat mode earned. It pays once, however it is left.
class RewardsDialog : public BasePopUpDialog {
public:
    bool isMultiReward = false;
    bool isRewarded = false;

    void OnOpen(const Params& param) override;
    void OnDialogClose() override;
    void BackButtonActions() override;
    void GiveRewards();
    void ShowRewardedVideo() {}

private:
    Ref<WinRewardsPanel> rewardPanel;
    Ref<SceneObject> rewardedVideoButton;

    BOOST_DESCRIBE_CLASS(RewardsDialog, (BasePopUpDialog), (isMultiReward, isRewarded, GiveRewards), (),
                         (rewardPanel, rewardedVideoButton))
};

} // namespace rz
