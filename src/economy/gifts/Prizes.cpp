/*
 * Hands out a prize and announces it, by two routes. Gold, money and experience are paid at once
 * inside a settings transaction, while a car goes to CarManager, which gets the same callbacks to
 * run in its own time. Both routes end in one announcement: a queued message with a picture, then
 * the caller's `given`.
 */
#include "economy/gifts/Prizes.h"

#include "app/UIManager.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/SyncManager.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/gl/Texture.h"
#include "platform/translation/Translation.h"

namespace rz::Prizes {
namespace {

using enum CurrencyItemID;

// Doubles as the list of kinds that can be given: a null here makes Give refuse the kind, so a new
// kind needs its message first.
const char* MessageOf(CurrencyItemID kind) {
    switch (kind) {
        case GOLD_CURRENCY_ITEM_ID: return "Congratulation you have received <color=yellow>{0}</color> Gold coins";
        case MONEY_CURRENCY_ITEM_ID: return "Congratulationyou have received {0} Money";
        case EXPERIENCE: return "Congratulationyou have received {0} experience";
        case CAR_ITEM: return "Congratulationyou have received  new cool car - {0}";
        default: return nullptr;
    }
}

} // namespace

void Give(CurrencyItemID kind, const std::string& extra, int amount, Action given, Action failed,
          std::function<bool()> settle, Action unbuildable) {
    // Captures by value, because for a car it runs after Give has returned and the caller's
    // strings may be gone.
    const auto announce = [=] {
        if (kind == CAR_ITEM) SyncManager::ins->Autosync(false);
        // A car is named as the dealer names it, not by its id.
        const std::string what = kind == CAR_ITEM ? CarManager::ins->ModelName(extra) : std::to_string(amount);
        UIManager::ins->QueueMessage(Translate(MessageOf(kind), what), PictureOf(kind, extra));
        if (given) given();
    };
    if (kind == CAR_ITEM) return CarManager::ins->GiveCarById(extra, announce, failed, settle, unbuildable);

    bool paid = false;
    // The settle step and the payment share one transaction, so a claim is not stored without its
    // prize. An unknown kind is refused before `settle` is called, and so uses up no claim.
    Settings().Transact([&] {
        paid = MessageOf(kind) && (!settle || settle());
        if (paid) Wallet().GiveReward(kind, amount);
    });
    // Announced after the transaction has ended, so the message and the caller's `given` stay out
    // of it.
    if (paid) return announce();
    if (failed) failed();
}

std::shared_ptr<Texture> PictureOf(CurrencyItemID kind, const std::string& extra) {
    switch (kind) {
        case GOLD_CURRENCY_ITEM_ID: return Texture::Load("ProductsSprites/gold_pack_2.png");
        case MONEY_CURRENCY_ITEM_ID: return Texture::Load("Art/Rewards/Cash.png");
        case EXPERIENCE: return Texture::Load("Icons/Experience.png");
        case CAR_ITEM: return CarManager::GetDefaultCarSprite(extra);
        default: return nullptr;
    }
}

} // namespace rz::Prizes
