/*
 * Shows the level-up window and hangs the level rewards on it: opening may bring up the rating
 * prompt and grant the gift car, and closing offers a gift card. Two stored settings, one for the
 * prompt and one for the car, keep each from coming twice. The window's own part is an animation
 * that counts from the old level to the new one.
 */
#include "economy/gifts/LevelUpDialog.h"

#include "app/GameManager.h"
#include "app/Links.h"
#include "app/dialogs/IDialogManager.h"
#include "audio/AudioManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/gifts/Prizes.h"
#include "economy/gifts/SelectGiftDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

// Compared with the level being reached, so the step from 2 to 3 is the first that can prompt.
constexpr int firstRatingLevel = 3;
// The car comes with the step out of this level.
constexpr int giftCarLevel = 25;
constexpr const char* giftCar = "CherryPie";

// Passed to Prizes::Give as its settle step. The check in OnOpen comes before the car is built, so
// another level-up could ask again meanwhile; testing and setting the flag here lets only the
// first grant through.
bool ClaimGiftCar() {
    if (Settings().HasGift25LvlCar.Get()) return false;
    Settings().HasGift25LvlCar.Set(true);
    return true;
}

} // namespace

RZ_COMPONENT(LevelUpDialog);
RZ_COMPONENT(RateUsDialog);

void LevelUpDialog::OnOpen(const Params&) {
    const int level = GameManager::ins->GetCurrentLevel();
    // A prompt with no store page to open would only be in the way.
    if (level + 1 >= firstRatingLevel && !Settings().RateUsShowed.Get() && Links::CanOpen(Links::Store)) {
        Dialogs().Open<RateUsDialog>();
    }
    if (level >= giftCarLevel && !Settings().HasGift25LvlCar.Get()) {
        Prizes::Give(CurrencyItemID::CAR_ITEM, giftCar, 1, {}, {}, ClaimGiftCar);
    }
    CountUpFrom(level);
}

void LevelUpDialog::CountUpFrom(int level) {
    const auto fill = [this](Ref<Image> image) {
        return TweenValue(this, 0.0f, 1.0f, 1, [image](float amount) { image->SetFill(amount); }).Unscaled();
    };
    levelText->SetText(std::to_string(level));
    TweenScale(this, levelText->Object(), {}, 1).Unscaled();
    // Only this image's fill carries the completion step; the other four just run beside it. The
    // new number is at least the old level plus one: from 4 it shows 5, or 7 if the player has
    // reached 7 by then.
    fill(fillImageElipse).OnComplete([this, level] {
        AudioManager::Play(&AudioManager::sfxLevelUp);
        // One gain may span several levels.
        levelText->SetText(std::to_string(std::max(level + 1, GameManager::ins->GetCurrentLevel())));
        TweenScale(this, levelText->Object(), Vector3(1), 0.5f).Easing(Ease::OutBack).Unscaled();
    });
    for (const Ref<Image>& image : {fillImage1, fillImage2, fillImage3, fillImage4}) fill(image);
}

void LevelUpDialog::OnDialogClose() {
    SelectGiftDialog::Offer("New Level Gift");
}

void RateUsDialog::OnOpen(const Params&) {
    // Set on opening, so closing the prompt without rating also counts as having been asked.
    Settings().RateUsShowed.Set(true);
}

void RateUsDialog::RateUs() {
    Links::Open(Links::Store);
    Close();
}

} // namespace rz
