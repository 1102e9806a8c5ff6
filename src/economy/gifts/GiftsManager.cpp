#include "economy/gifts/GiftsManager.h"

#include "app/UIManager.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PendingRequests.h"
#include "data/sync/OwedMarks.h"
#include "data/sync/SyncManager.h"
#include "economy/gifts/Gift.h"
#include "economy/gifts/Prizes.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/CompleteJson.h"
#include "platform/net/Protocol.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"

namespace rz {

namespace {

constexpr std::string_view giftsList = "gifts", giftsSubject = "gifts";

// A logged-in player's gifts are numbered, and the highest that is stored is marked with them: one that the marks
// show, handed again to a reply that was lost or to another device, is not paid twice.
const PendingRequests::Settles giftsTaken{
    "CheckGifts", [](PendingRequests::Settlement& settled) {
        if (!settled.reply.IsSuccess() || !settled.reply.RawData) return true;
        const auto gifts = settled.Read(&FromCompleteJson<std::vector<Gift>>, "gifts");
        if (!gifts) return false;
        std::int64_t stored = OwedMarks::Of(Protocol::GiftsStoredKey).Highest();
        for (size_t i = 0; i < gifts->size(); ++i) {
            const std::int64_t number = OwedMarks::NumberAt(*settled.reply.RawData, i, "number");
            if (number > 0 && number <= stored) continue;
            stored = std::max(stored, number);
            GiftsManager::Pay((*gifts)[i]);
        }
        OwedMarks::Set(Protocol::GiftsStoredKey, {{stored}});
        return true;
    }};

} // namespace

RZ_COMPONENT(GiftsManager);

void GiftsManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void GiftsManager::CheckGifts() {
    // One ask at a time: the one that waits is asked again, and gets the same gifts.
    if (PendingRequests::IsWaiting(giftsSubject)) return PendingRequests::Resend(giftsList);
    // The device owns a guest's key; a logged-in player's gifts become hers, owed to any of her devices until stored.
    HttpHeaders identity = SocialManager::IsLoggedIn() ? PhpClient::Token() : HttpHeaders();
    identity[std::string(Protocol::DeviceHeader)] = Device::UniqueIdentifier();
    PendingRequests::Start({.action = "CheckGifts",
                            .body = Device::UniqueIdentifier(),
                            .identity = OwedMarks::With(std::move(identity), Protocol::GiftsStoredKey),
                            .list = std::string(giftsList),
                            .subject = std::string(giftsSubject)});
}

void GiftsManager::Pay(const Gift& gift) {
    if (gift.good == CurrencyItemID::GOLD_CURRENCY_ITEM_ID) {
        Wallet().GiveCurrency(Currency::Gold, gift.amount);
        UIManager::ins->QueueMessage(Translate("You have received <color=yellow>{0}</color> Gold coins", gift.amount),
                                     Prizes::PictureOf(gift.good));
        SyncManager::ins->UploadTransaction("GIFT", gift.amount);
    } else if (gift.good == CurrencyItemID::EXPERIENCE) {
        Prizes::Give(gift.good, {}, gift.amount);
        SyncManager::ins->UploadTransaction("GIFT EXPERIENCE", gift.amount);
    }
    Log::Info("{}  {}", gift.amount, gift.deviceID);
}

} // namespace rz
