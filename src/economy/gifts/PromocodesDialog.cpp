#include "economy/gifts/PromocodesDialog.h"

#include "backend/client/PhpRequest.h"
#include "backend/connectivity/InternetConnection.h"
#include "data/sync/SyncManager.h"
#include "economy/gifts/Gift.h"
#include "economy/gifts/GiftsManager.h"
#include "economy/gifts/Prizes.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

namespace rz {
namespace {

constexpr const char* statusFade = "alphaAnim";

std::string TransactionOf(const PromoCode& promo) {
    switch (promo.good) {
        case CurrencyItemID::GOLD_CURRENCY_ITEM_ID: return "PROMO GOLD";
        case CurrencyItemID::MONEY_CURRENCY_ITEM_ID: return "PROMO MONEY";
        case CurrencyItemID::EXPERIENCE: return "PROMO EXPERIENCE";
        default: return "PROMO CAR" + promo.extra;
    }
}

} // namespace

RZ_COMPONENT(PromocodesDialog);

void PromocodesDialog::ChehckPromo() {
    if (!InternetConnection::InternetStatus()) return;
    changedPromo = PromoCode::Normalised(InputField->Text());
    if (Time::Now() <= lastPush + delay) return ShowStatusMessage("Try later", _laterColor);

    ShowStatusMessage("Wait", _waitColor);
    const Action refuse = Owned(this, [this] { ShowStatusMessage("Promocode Expired ", _refusedColor); });
    const Action clear = Owned(this, [this] {
        StatusText->SetText({});
        InputField->SetText({});
    });
    PhpRequest<PromoCode>("CheckPromo")
        .AddBytesData(changedPromo)
        .WhenSuccess([=](const std::optional<PromoCode>& promo) {
            promo && promo->amount > 0 ? PromocodeResult(*promo, clear, refuse) : refuse();
        })
        .WhenError(refuse)
        .Execute(GiftsManager::ins);
    Log::Info("ChehckPromo");
    lastPush = Time::Now();
}

void PromocodesDialog::PastPromo() {
    InputField->SetText(Device::ClipboardText());
    ChehckPromo();
}

void PromocodesDialog::PromocodeResult(const PromoCode& promo, Action given, Action failed) {
    const auto report = [promo, given] {
        SyncManager::ins->UploadTransaction(TransactionOf(promo),
                                            promo.good == CurrencyItemID::CAR_ITEM ? 1 : promo.amount);
        given();
    };
    Prizes::Give(promo.good, promo.extra, promo.amount, report, std::move(failed));
}

void PromocodesDialog::ShowStatusMessage(const std::string& message, Color color) {
    const auto tint = [this, color](float alpha) { StatusText->SetColor({color.r, color.g, color.b, alpha}); };
    tint(StatusText->GetColor().a);
    KillTweens(statusFade);
    StatusText->SetTranslated(message);
    TweenValue(this, StatusText->GetColor().a, 1.0f, 1, tint).Id(statusFade);
}

} // namespace rz
