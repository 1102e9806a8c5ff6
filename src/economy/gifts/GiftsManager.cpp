#include "economy/gifts/GiftsManager.h"

#include "app/UIManager.h"
#include "backend/client/PhpRequest.h"
#include "data/sync/SyncManager.h"
#include "economy/gifts/Gift.h"
#include "economy/gifts/Prizes.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"

namespace rz {

RZ_COMPONENT(GiftsManager);

void GiftsManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void GiftsManager::CheckGifts() {
    PhpRequest<std::vector<Gift>>("CheckGifts")
        .AddBytesData(Device::UniqueIdentifier())
        .WhenSuccess([](const std::optional<std::vector<Gift>>& gifts) {
            if (!gifts) return;
            for (const Gift& gift : *gifts) Pay(gift);
        })
        .Execute(this);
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
