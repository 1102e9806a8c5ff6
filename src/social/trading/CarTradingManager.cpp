#include "social/trading/CarTradingManager.h"

#include <algorithm>

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PhpRequest.h"
#include "car/CarManager.h"
#include "data/sync/SyncManager.h"
#include "economy/wallet/CurrencyItemID.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "social/profiles/UserProfileDialog.h"
#include "social/trading/PurchaseCarOfferDialog.h"

namespace rz {
namespace {

void RemoveOffer(std::vector<CarBuyOffer>& list, const std::string& id) {
    std::erase_if(list, [&](const CarBuyOffer& offer) { return offer.ID == id; });
}

} // namespace

RZ_COMPONENT(CarTradingManager);

void CarTradingManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void CarTradingManager::LoadDeals(std::function<void(bool)> loaded) {
    PhpRequest("GetCarTradeDeals")
        .WithTokenAndNickname()
        .WithBody({{"PlayerID", SocialManager::PlayerID()}})
        .WhenSuccess([this, loaded, asked = SocialManager::PlayerID()](const Json& reply) {
            if (!reply.Members() || asked != SocialManager::PlayerID()) return;
            for (const auto& [key, list, label] :
                 {std::tuple("ReceivedOffers", &inboxOffers, "ReceivedOffers loaded : "),
                  std::tuple("SentOffers", &sentOffers, "SentOffers loaded"),
                  std::tuple("Sold", &completedOffers, "sold loaded")}) {
                if (reply[key].IsNull()) continue;
                Log::Info("{}{}", label, reply[key].Write());
                try {
                    *list = FromJson<std::vector<CarBuyOffer>>(reply[key]).value_or(*list);
                } catch (const Error& error) {
                    Log::Warning("{} could not be read: {}", key, error.what());
                }
            }
            if (loaded) loaded(!sentOffers.empty());
        })
        .Execute(this);
}

void CarTradingManager::CheckLastSentOffer(Action allowed) {
    CheckWait("ChekLastTradeOffer", "Offers Limited. Next offer will be available in ", std::move(allowed));
}

void CarTradingManager::CheckLastSellCar(Action allowed) {
    CheckWait("CheckLastSellCar", "Sales Limited. Next sale will be available in ", std::move(allowed));
}

void CarTradingManager::CheckWait(const char* action, const char* refusal, Action allowed) {
    PhpRequest(action)
        .WithTokenAndNickname()
        .WithBody({{"PlayerID", SocialManager::PlayerID()}})
        .WhenSuccess([refusal, allowed](const Json& reply) {
            const auto seconds = reply["DiffHours"].Integer();
            if (!seconds) return;
            Log::Info("DiffHours ;  H-{}  m- {}", *seconds / 3600, *seconds / 60 % 60);
            if (*seconds <= 0) {
                if (allowed) allowed();
                return;
            }
            UIManager::ins->ShowErrorMessageWithTime(static_cast<double>(*seconds), refusal);
        })
        .Execute(this);
}

void CarTradingManager::SendOffer(const std::string& sellerID, const CarData& car, int cost, Action done) {
    const std::string key = "offer for " + car.GarageID;
    if (!_busy.insert(key).second) return;
    Json::Object body{{"MyPlayerID", SocialManager::PlayerID()},
                      {"OtherPlayerID", sellerID},
                      {"OfferCarData", ToJson(car)},
                      {"OfferPrice", cost},
                      {"Balance", Wallet().Gold() - cost}};
    for (const auto& [name, value] : body) Log::Info("key: {} val: {}", name, value.Write());
    PhpRequest("SentBuyCarOffer")
        .WithTokenAndNickname()
        .WithBody(std::move(body))
        .WhenComplete([this, key](const auto&) { _busy.erase(key); })
        .WhenSuccess([cost, done] {
            UIManager::ins->ShowSuccesMessage(
                "Purchase offer sent. Now you need to wait for confirmation of the seller");
            Wallet().TakeCurrency(Currency::Gold, cost);
            Dialogs().OpenWith<MessageWithBalanceDialog>(std::to_string(cost));
            SyncManager::ins->UploadTransaction("CAR OFFER", -cost);
            SyncManager::ins->Autosync(false);
            if (done) done();
        })
        .Execute(this);
}

void CarTradingManager::Step(const char* action, const CarBuyOffer& offer, Json::Object body, Action done) {
    if (!_busy.insert(offer.ID).second) return;
    PhpRequest(action)
        .WithTokenAndNickname()
        .WithBody(std::move(body))
        .WhenComplete([this, id = offer.ID](const auto&) { _busy.erase(id); })
        .WhenSuccess([done](const Json& reply) {
            if (reply.Members() && reply.Members()->Contains("Result") && done) done();
        })
        .Execute(this);
}

void CarTradingManager::SellCar(const CarBuyOffer& offer, Action done) {
    Step("OfferSellCar", offer,
         {{"MyPlayerID", SocialManager::PlayerID()}, {"OtherPlayerID", offer.PlayerID}, {"OfferID", offer.ID}},
         [this, offer, done] {
             Log::Info("Car SOLD");
             CarManager::ins->SellCar(offer.CarData.GarageID, offer.OfferPrice);
             UIManager::ins->ShowMessage(
                 Translate("Car sold! You have received <color=yellow>{0}</color> Gold coins", offer.OfferPrice));
             SyncManager::ins->UploadTransaction("SELL CAR", offer.OfferPrice);
             RemoveOffer(inboxOffers, offer.ID);
             if (done) done();
         });
}

void CarTradingManager::DeleteOffer(const CarBuyOffer& offer, Action done) {
    Step("DeleteOffer", offer,
         {{"MyPlayerID", SocialManager::PlayerID()}, {"OtherPlayerID", offer.PlayerID}, {"OfferID", offer.ID}},
         [this, offer, done] {
             UIManager::ins->ShowSuccesMessage("Offer removed.");
             RemoveOffer(inboxOffers, offer.ID);
             if (done) done();
         });
}

void CarTradingManager::CancelOffer(const CarBuyOffer& offer, Action done) {
    Step("CancelOffer", offer,
         {{"MyPlayerID", SocialManager::PlayerID()}, {"OtherPlayerID", offer.PlayerID}, {"OfferID", offer.ID}},
         [this, offer, done] {
             Wallet().GiveCurrency(Currency::Gold, offer.OfferPrice);
             UIManager::ins->ShowMessage(
                 Translate("Offer removed.! Returned <color=yellow>{0}</color> Gold coins", offer.OfferPrice));
             RemoveOffer(sentOffers, offer.ID);
             // The gold that came back is worth keeping.
             SyncManager::ins->Autosync(false);
             if (done) done();
         });
}

void CarTradingManager::GetBoughtCar(const CarBuyOffer& offer, Action done) {
    Step("GetBoughtCar", offer, {{"MyPlayerID", SocialManager::PlayerID()}, {"OfferID", offer.ID}},
         [this, offer, done] {
             RemoveOffer(completedOffers, offer.ID);
             Dialogs().Close<UserProfileDialog>();
             CarManager::ins->GetFreeCar(offer.CarData, true);
             if (done) done();
         });
}

} // namespace rz
