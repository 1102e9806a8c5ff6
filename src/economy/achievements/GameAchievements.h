#pragma once

#include "data/settings/UserAchievement.h"
#include "economy/wallet/CurrencyItemID.h"
#include "platform/scene/Component.h"

namespace rz {

class Texture;

// The stored count that an achievement follows.
BOOST_DEFINE_ENUM_CLASS(AchievementCounter, None, Wins, Dances, Days, Level, Cars);

struct BaseAchievement {
    // The key of its stored state.
    std::string achievementID;
    float achievementRequire = 1;
    // Both are translated; {0} in the description is the target.
    std::string achievementDescription;
    std::string achievementTitle;
    CurrencyItemID currency = CurrencyItemID::GOLD_CURRENCY_ITEM_ID;
    int currencyCount = 0;
    // The model, when the reward is a car.
    std::string extraCurrency;
    AchievementCounter counter = AchievementCounter::None;
    // The emblem lies on the medal.
    std::shared_ptr<Texture> medal;
    std::shared_ptr<Texture> emblem;

    UserAchievement State() const;
    bool IsClaimable() const;
    // Pays the reward and marks it claimed, together and once.
    void ClaimAchievement() const;
};
BOOST_DESCRIBE_STRUCT(BaseAchievement, (),
                      (achievementID, achievementRequire, achievementDescription, achievementTitle, currency,
                       currencyCount, extraCurrency, counter, medal, emblem))

// Holds the achievements' definitions for the whole run.
class GameAchievements : public Component {
public:
    static inline Ref<GameAchievements> ins;

    std::shared_ptr<Texture> defaultAchievementSprite;
    std::shared_ptr<Texture> goldIcon;
    std::shared_ptr<Texture> moneyIcon;
    std::shared_ptr<Texture> carIcon;
    std::vector<BaseAchievement> achievements;

    void OnCreate() override;
    // Raises each stored progress to its counter. It never falls, though a garage may shrink.
    void UpdateProgress();

    BOOST_DESCRIBE_CLASS(GameAchievements, (Component),
                         (defaultAchievementSprite, goldIcon, moneyIcon, carIcon, achievements), (), ())
};

} // namespace rz
