#include "economy/achievements/GameAchievements.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "car/records/SimpleCarData.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/gifts/Prizes.h"
#include "platform/gl/Texture.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

int Count(AchievementCounter counter) {
    switch (counter) {
        case AchievementCounter::Wins: return Settings().HoppingWinsCount.Get();
        case AchievementCounter::Dances: return Settings().DanceCount.Get();
        case AchievementCounter::Days: return Settings().PlayDaysCount.Get();
        case AchievementCounter::Level: return GameManager::ins->GetCurrentLevel();
        case AchievementCounter::Cars: return static_cast<int>(Settings().SimpleGarageCarsList.Get().size());
        default: return 0;
    }
}

} // namespace

RZ_COMPONENT(GameAchievements);

UserAchievement BaseAchievement::State() const {
    return Settings().GetAchievement(achievementID);
}

bool BaseAchievement::IsClaimable() const {
    const UserAchievement state = State();
    return state.progress >= achievementRequire && !state.claimed;
}

void BaseAchievement::ClaimAchievement() const {
    Prizes::Give(
        currency, extraCurrency, currencyCount, {}, [] { UIManager::ins->Changed(); },
        [*this] {
            if (!IsClaimable()) return false;
            Settings().ClaimAchievement(achievementID);
            return true;
        });
}

void GameAchievements::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void GameAchievements::UpdateProgress() {
    Settings().Transact([this] {
        for (const BaseAchievement& achievement : achievements) {
            UserAchievement state = achievement.State();
            const float count =
                std::min(static_cast<float>(Count(achievement.counter)), achievement.achievementRequire);
            if (count <= state.progress) continue;
            state.progress = count;
            Settings().SetAchievement(achievement.achievementID, state);
        }
    });
}

} // namespace rz
