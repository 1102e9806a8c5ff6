/*
 * Offers a set of face-down cards and pays a random prize for the one that is tapped. A tapped
 * card asks the dialog for a prize, which draws it, schedules the payment and locks all the cards;
 * the card then turns over to show it. The prize does not depend on which card was tapped.
 * `_picked` ties this together: it lets one draw through, allows the back button, and decides at
 * closing whether the offer returns.
 */
#include "economy/gifts/SelectGiftDialog.h"

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "audio/AudioManager.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/core/Random.h"
#include "platform/gl/Texture.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

constexpr float halfTurnSeconds = 0.5f;
// A little more than the half turn, so the balance changes once the prize's face is showing.
constexpr float payDelay = 0.6f;

// The title is taken by value because the routine may be suspended for long, and a reference could
// outlive its string.
Routine OpenWhenFree(std::string title) {
    co_await Until([] { return !Dialogs().DialogIsOpened<SelectGiftDialog>(); });
    Dialogs().OpenWith<SelectGiftDialog>(title);
}

} // namespace

RZ_COMPONENT(GiftCardAnimation);
RZ_COMPONENT(SelectGiftDialog);

void GiftCardAnimation::PlayOpenReward() {
    const std::optional<GiftRewardData> prize = dialog->GetGiftReward();
    if (!prize) return;
    // Must follow GetGiftReward, which has just set every card, this one too, to the passed-over
    // alpha.
    canvasGroup->alpha = 1;
    rewardText->SetText(std::to_string(prize->amount));
    rewardImage->SetTexture(prize->sprite);
    rewardImage->SetColor(prize->imageColor);
    AudioManager::Play(&AudioManager::sfxCardFlip);

    const auto turn = [this](float angle) { Object().SetLocalEuler({0, angle, 0}); };
    // At -90 degrees the card is edge-on, so the reward face can appear there without a visible
    // jump.
    TweenValue(this, 0.0f, -90.0f, halfTurnSeconds, turn).Easing(Ease::InQuad).Unscaled().OnComplete([this, turn] {
        rewardPanel->alpha = 1;
        TweenValue(this, -90.0f, -180.0f, halfTurnSeconds, turn).Unscaled();
    });
}

void SelectGiftDialog::Offer(std::string title) {
    // Run by UIManager, so the offer outlives the window that made it.
    StartRoutine(UIManager::ins, OpenWhenFree(std::move(title)));
}

void SelectGiftDialog::OnOpen(const Params& param) {
    _title = param.GetText(0);
    titleText->SetTranslated(_title);
}

void SelectGiftDialog::BackButtonActions() {
    if (_picked) Close();
}

void SelectGiftDialog::OnDialogClose() {
    // Later, to lie over whatever window it had to make way for.
    if (!_picked) CallAfter(UIManager::ins, _animationDuration, [title = _title] { Offer(title); });
}

std::optional<GiftRewardData> SelectGiftDialog::GetGiftReward() {
    // The order matters: a tap on a closed dialog returns before `_picked` is set, so it does not
    // count as a pick. The exchange lets the first tap through and stops a second one.
    if (IsClosed() || std::exchange(_picked, true)) return {};
    closeButton->SetActive(true);
    _hint->SetActive(false);
    DisableAllCards();
    const bool gold = Random::Range(0, 4) == 1;
    // Money comes in whole thousands: a draw of 3 pays 3000. Gold is paid as drawn.
    const int amount = gold ? Random::Range(1, 15) : Random::Range(1, 6) * 1000;
    Wallet().GiveRewardWithDelay(
        payDelay, gold ? CurrencyItemID::GOLD_CURRENCY_ITEM_ID : CurrencyItemID::MONEY_CURRENCY_ITEM_ID, amount);
    return gold ? GiftRewardData{goldSprite, amount, goldColor} : GiftRewardData{moneySprite, amount};
}

void SelectGiftDialog::DisableAllCards() {
    for (const Ref<GiftCardAnimation>& card : cards) {
        card->canvasGroup->takesTouches = false;
        card->canvasGroup->alpha = _passedOverAlpha;
    }
}

} // namespace rz
