#include "economy/achievements/AchievementsDialog.h"

#include <algorithm>

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

float Share(const BaseAchievement& achievement) {
    const float progress = achievement.State().progress;
    return progress < achievement.achievementRequire ? progress / achievement.achievementRequire : 1;
}

} // namespace

// Opens the list, and counts on its badge the rewards that wait there.
class AchievementsButton : public Component {
public:
    void OnStart() override {
        UIManager::ins->AnyChanged.Subscribe(this, &AchievementsButton::Count);
        Count();
    }

    void OpenAchievements() { Dialogs().Open<AchievementsDialog>(); }

private:
    void Count() {
        GameAchievements::ins->UpdateProgress();
        const auto waiting = std::ranges::count_if(GameAchievements::ins->achievements, &BaseAchievement::IsClaimable);
        _waiting->Object().SetActive(waiting > 0);
        _waiting->SetText(std::to_string(waiting));
    }

    Ref<Label> _waiting;

    BOOST_DESCRIBE_CLASS(AchievementsButton, (Component), (OpenAchievements), (), (_waiting))
};

RZ_COMPONENT(AchievementScrollItem);
RZ_COMPONENT(AchievementsButton);
RZ_COMPONENT(AchievementsDialog);

void AchievementScrollItem::initAchievement(const BaseAchievement& data) {
    achievementData = data;
    achievementIconImg->SetTexture(data.medal ? data.medal : GameAchievements::ins->defaultAchievementSprite);
    _emblem->SetTexture(data.emblem);
    titleText->SetTranslated(data.achievementTitle);
    descriptionText->SetTranslated(data.achievementDescription, data.achievementRequire);
    ShowReward();
    ShowProgress();
}

void AchievementScrollItem::ShowReward() {
    const GameAchievements& all = *GameAchievements::ins;
    const CurrencyItemID kind = achievementData.currency;
    const bool isCar = kind == CurrencyItemID::CAR_ITEM;
    rewardText->SetText(isCar ? achievementData.extraCurrency : std::to_string(achievementData.currencyCount));
    if (isCar) rewardImage->SetTexture(all.carIcon);
    if (kind == CurrencyItemID::MONEY_CURRENCY_ITEM_ID) rewardImage->SetTexture(all.moneyIcon);
    if (kind != CurrencyItemID::GOLD_CURRENCY_ITEM_ID) return;
    rewardImage->SetTexture(all.goldIcon);
    rewardText->SetColor(goldColor);
}

void AchievementScrollItem::ShowProgress() {
    const UserAchievement state = achievementData.State();
    sliderProgressImg->SetFill(Share(achievementData));
    achievementProgressText->SetText(fmt::format("{}/{}", state.progress, achievementData.achievementRequire));
    claimButton->SetActive(achievementData.IsClaimable());
    if (achievementData.IsClaimable()) canvasGroupicon->alpha = 1;
    if (state.claimed) SetCompletedAchievement();
}

void AchievementScrollItem::ClaimAchievement() {
    claimButton->SetActive(false);
    achievementData.ClaimAchievement();
}

void AchievementScrollItem::SetCompletedAchievement() {
    achievementProgressText->SetTranslated("Completed");
    achievementProgressText->SetColor(greenColor);
    sliderProgressImg->SetColor(greenColor);
    canvasGroupicon->alpha = 1;
}

void AchievementsDialog::OnOpen(const Params&) {
    GameAchievements::ins->UpdateProgress();
    std::vector<BaseAchievement> achievements = GameAchievements::ins->achievements;
    std::ranges::stable_sort(achievements, {}, [](const BaseAchievement& achievement) {
        return std::pair(achievement.State().claimed, -Share(achievement));
    });
    for (const BaseAchievement& achievement : achievements) {
        _rows.push_back(Clone(_rowPrefab, _list));
        _rows.back()->initAchievement(achievement);
    }
    UpdateView();
}

void AchievementsDialog::UpdateView() {
    const std::vector<BaseAchievement>& all = GameAchievements::ins->achievements;
    const auto claimed = std::ranges::count_if(all, &UserAchievement::claimed, &BaseAchievement::State);
    _claimedCount->SetText(fmt::format("{}/{}", claimed, all.size()));
    for (const Ref<AchievementScrollItem>& row : _rows) row->ShowProgress();
}

} // namespace rz
