#pragma once

#include "app/dialogs/BaseDialog.h"
#include "economy/achievements/GameAchievements.h"

namespace rz {

class Image;
class Label;

// One achievement's row.
class AchievementScrollItem : public Component {
public:
    void initAchievement(const BaseAchievement& data);
    void ShowProgress();
    void ClaimAchievement();

private:
    void ShowReward();
    void SetCompletedAchievement();

    Ref<CanvasGroup> canvasGroupicon;
    Ref<Image> achievementIconImg;
    Ref<Image> _emblem;
    Ref<Label> achievementProgressText;
    Ref<Image> sliderProgressImg;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<SceneObject> claimButton;
    Color goldColor;
    Color greenColor;
    Ref<Label> rewardText;
    Ref<Image> rewardImage;
    BaseAchievement achievementData;

    BOOST_DESCRIBE_CLASS(AchievementScrollItem, (Component), (ClaimAchievement), (),
                         (canvasGroupicon, achievementIconImg, _emblem, achievementProgressText, sliderProgressImg,
                          titleText, descriptionText, claimButton, goldColor, greenColor, rewardText, rewardImage))
};

// Lists what can be claimed, then what is nearest to that, then what is done.
class AchievementsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void UpdateView() override;

private:
    Ref<AchievementScrollItem> _rowPrefab;
    Ref<SceneObject> _list;
    Ref<Label> _claimedCount;
    std::vector<Ref<AchievementScrollItem>> _rows;

    BOOST_DESCRIBE_CLASS(AchievementsDialog, (BasePopUpDialog), (), (), (_rowPrefab, _list, _claimedCount))
};

} // namespace rz
