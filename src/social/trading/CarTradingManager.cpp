#include "social/trading/CarTradingManager.h"

#include <algorithm>

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/utilities/Digits.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PendingRequests.h"
#include "backend/client/PhpRequest.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/OwedMarks.h"
#include "data/sync/RestoredSave.h"
#include "data/sync/SyncManager.h"
#include "economy/wallet/CurrencyItemID.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "social/profiles/UserProfileDialog.h"
#include "social/trading/PurchaseCarOfferDialog.h"

namespace rz {
namespace {

constexpr std::string_view tradesList = "trades";
// Its own list, so that settling the trades does not wait for it.
constexpr std::string_view salesList = "sales", salesSubject = "sales";

void RemoveOffer(std::vector<CarBuyOffer> CarTradingManager::* list, const std::string& id) {
    if (CarTradingManager::ins) {
        std::erase_if(CarTradingManager::ins.Get()->*list, [&](const CarBuyOffer& offer) { return offer.ID == id; });
    }
}

bool HasResult(const Json& reply) {
    return reply.Members() && reply.Members()->Contains("Result");
}

// Whether a reply agrees to a step; none for one that nobody can read, which waits to be asked again.
std::optional<bool> Agreed(const PhpReply& reply) {
    if (!reply.IsSuccess()) return false;
    try {
        if (reply.RawData && HasResult(Json::Parse(*reply.RawData))) return true;
    } catch (const Error&) {
    }
    return std::nullopt;
}

// A step's outcome, told whether the server agreed. A reply that says neither runs nothing and is asked again.
PendingRequests::Outcome OnAgreement(std::function<void(const Json& context, bool agreed)> outcome) {
    return [outcome = std::move(outcome)](PendingRequests::Settlement& settled) {
        const std::optional<bool> agreed = Agreed(settled.reply);
        if (agreed) outcome(settled.context, *agreed);
        return agreed.has_value();
    };
}

// What each step does once the server has answered it; a refusal gives back what the tap held.
// The reply names the new offer: the highest id that the wallet has paid for goes with the cloud save.
const PendingRequests::Settles offerSent{
    "SentBuyCarOffer", [](PendingRequests::Settlement& settled) {
        const std::optional<bool> agreed = Agreed(settled.reply);
        if (!agreed) return false;
        const int cost = static_cast<int>(settled.context["cost"].Integer().value_or(0));
        if (!*agreed) {
            Wallet().GiveCurrency(Currency::Gold, cost);
            return true;
        }
        const auto id = Text::ToNumber<int>(Json::Parse(*settled.reply.RawData)["ID"].Text().value_or(""));
        if (id && *id > Settings().TradeOffersPaid.Get()) Settings().TradeOffersPaid.Set(*id);
        UIManager::ins->ShowSuccesMessage("Purchase offer sent. Now you need to wait for confirmation of the seller");
        Dialogs().OpenWith<MessageWithBalanceDialog>(Digits::Grouped(cost));
        SyncManager::ins->UploadTransaction("CAR OFFER", -cost);
        SyncManager::ins->Autosync(false);
        return true;
    }};

// The car left the garage at the tap; the gold comes with "CheckSoldCars", which the server owes until it is taken.
const PendingRequests::Settles carSold{
    "OfferSellCar", OnAgreement([](const Json& context, bool agreed) {
        const std::string garageId = context["GarageID"].Text().value_or("");
        if (!agreed) {
            // The car comes back to the garage that the tap took it from.
            std::vector<SimpleCarData> garage = Settings().SimpleGarageCarsList.Get();
            const std::string model = context["carID"].Text().value_or("");
            if (!model.empty() && std::ranges::find(garage, garageId, &SimpleCarData::GarageID) == garage.end()) {
                garage.push_back({model, garageId});
                Settings().SimpleGarageCarsList.Set(garage);
            }
            return;
        }
        Log::Info("Car SOLD");
        CarManager::ins->RemoveCar(garageId);
        RemoveOffer(&CarTradingManager::inboxOffers, context["ID"].Text().value_or(""));
    })};

// Each pay has a number, and the highest that is stored is marked with it: a pay that the marks show, handed again to
// a reply that was lost or to another device's request, is not paid twice. A pay without one is an older server's.
const PendingRequests::Settles salesPaid{
    "CheckSoldCars", [](PendingRequests::Settlement& settled) {
        if (!settled.reply.IsSuccess() || !settled.reply.RawData) return true;
        const auto sales = settled.Read(&FromJson<std::vector<CarBuyOffer>>, "sales");
        if (!sales) return false;
        std::int64_t stored = OwedMarks::Of(Protocol::SalesStoredKey).Highest();
        bool paid = false;
        for (size_t i = 0; i < sales->size(); ++i) {
            const CarBuyOffer& sale = (*sales)[i];
            const std::int64_t number = OwedMarks::NumberAt(*settled.reply.RawData, i, "Number");
            if (number > 0 && number <= stored) continue;
            stored = std::max(stored, number);
            paid = true;
            Wallet().GiveCurrency(Currency::Gold, sale.OfferPrice);
            UIManager::ins->QueueMessage(
                Translate("Car sold! You have received <color=yellow>{0}</color> Gold coins", sale.OfferPrice));
            SyncManager::ins->UploadTransaction("SELL CAR", sale.OfferPrice);
            RemoveOffer(&CarTradingManager::inboxOffers, sale.ID);
        }
        OwedMarks::Set(Protocol::SalesStoredKey, {{stored}});
        if (paid) SyncManager::ins->Autosync(false);
        return true;
    }};

// The refund is marked with the offer's id, in the transaction that pays it: a restore from before it is refunded
// by its settlement, and one that the marks show is not refunded twice.
const PendingRequests::Settles offerCancelled{
    "CancelOffer", OnAgreement([](const Json& context, bool agreed) {
        if (!agreed) return;
        const std::string id = context["ID"].Text().value_or("");
        StoredMarks refunded = OwedMarks::Of(Protocol::RefundsStoredKey);
        if (const auto offer = Text::ToNumber<std::int64_t>(id)) {
            if (refunded.Shows(*offer)) return;
            refunded.Add(*offer);
        }
        OwedMarks::Set(Protocol::RefundsStoredKey, refunded);
        const int price = static_cast<int>(context["OfferPrice"].Integer().value_or(0));
        Wallet().GiveCurrency(Currency::Gold, price);
        UIManager::ins->ShowMessage(Translate("Offer removed.! Returned <color=yellow>{0}</color> Gold coins", price));
        RemoveOffer(&CarTradingManager::sentOffers, context["ID"].Text().value_or(""));
        // The gold that came back is worth keeping.
        SyncManager::ins->Autosync(false);
    })};

// The offer's id marks the car as stored, in the transaction that adds it: the server hands it to any device of the
// buyer's until the marks show it.
const PendingRequests::Settles carCollected{
    "GetBoughtCar", OnAgreement([](const Json& context, bool agreed) {
        if (!agreed) return;
        const std::string id = context["ID"].Text().value_or("");
        RemoveOffer(&CarTradingManager::completedOffers, id);
        StoredMarks stored = OwedMarks::Of(Protocol::BoughtCarsStoredKey);
        const auto offer = Text::ToNumber<std::int64_t>(id);
        if (offer && stored.Shows(*offer)) return;
        const std::optional<CarData> car = FromJson<CarData>(context["CarData"]);
        if (!car) throw Error("The bought car's record cannot be read");
        if (offer) stored.Add(*offer);
        OwedMarks::Set(Protocol::BoughtCarsStoredKey, stored);
        Dialogs().Close<UserProfileDialog>();
        CarManager::ins->GetFreeCar(*car, true, offer ? BoughtGarageID(car->carID, *offer) : "");
    })};

} // namespace

RZ_COMPONENT(CarTradingManager);

void CarTradingManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void CarTradingManager::LoadDeals(std::function<void(bool)> loaded) {
    // Steps whose answer was lost are settled first, so that the lists show where each offer stands.
    PendingRequests::Resend(tradesList, Owned(this, [this, loaded = std::move(loaded)] {
                                RestoredSave::Settle();
                                TakeSalesPay();
                                FetchDeals(loaded);
                            }));
}

void CarTradingManager::TakeSalesPay() {
    if (!SocialManager::IsLoggedIn() || Settings().isFirstSync.Get()) return;
    // One ask at a time: the one that waits is asked again, and gets the same pay.
    if (PendingRequests::IsWaiting(salesSubject)) return PendingRequests::Resend(salesList);
    PendingRequests::Start({.action = "CheckSoldCars",
                            .body = Json(Json::Object{{"PlayerID", SocialManager::PlayerID()}}).Write(),
                            .identity = OwedMarks::With(PhpClient::TokenAndNickname(), Protocol::SalesStoredKey),
                            .list = std::string(salesList),
                            .subject = std::string(salesSubject)});
}

void CarTradingManager::LoadOfferCar(const CarBuyOffer& offer, Owner owner,
                                     std::function<void(std::optional<CarData>)> loaded) {
    if (std::ranges::count(inboxOffers, offer.ID, &CarBuyOffer::ID) > 0)
        return loaded(Settings().GetCarData(offer.CarData.GarageID));
    PhpRequest<CarData>("GetOfferCar")
        .Repeatable()
        .WithTokenAndNickname()
        .WithBody({{"OfferID", offer.ID}})
        .WhenSuccess(
            [loaded](const std::optional<CarData>& car) { loaded(car && !car->carID.empty() ? car : std::nullopt); })
        .WhenError([loaded](int) { loaded(std::nullopt); })
        .Execute(owner);
}

void CarTradingManager::FetchDeals(const std::function<void(bool)>& loaded) {
    // With the marks of the bought cars that are stored, which the server then lists no more.
    PhpRequest("GetCarTradeDeals")
        .Repeatable()
        .WithTokenAndNickname()
        .WithHeader(Protocol::StoredHeader, OwedMarks::Of(Protocol::BoughtCarsStoredKey).Write())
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
        .Repeatable()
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
    if (!RestoredSave::Allows()) return;
    // Garage ids repeat from one player to the next.
    const std::string subject = fmt::format("offer for {} of {}", car.GarageID, sellerID);
    if (IsBusy(subject)) return;
    Json::Object body{{"MyPlayerID", SocialManager::PlayerID()},
                      {"OtherPlayerID", sellerID},
                      // The server reads the car from the seller's garage; it is named here, not sent.
                      {"OfferCarData", Json::Object{{"carID", car.carID}, {"GarageID", car.GarageID}}},
                      {"OfferPrice", cost},
                      {"Balance", Wallet().Gold() - cost}};
    for (const auto& [name, value] : body) Log::Info("key: {} val: {}", name, value.Write());
    // The gold is held from the tap, so that the offer and its price can only go together.
    Act("SentBuyCarOffer", subject, std::move(body), Json::Object{{"cost", cost}}, done,
        [cost] { Wallet().TakeCurrency(Currency::Gold, cost); });
}

void CarTradingManager::Act(const char* action, std::string subject, Json::Object body, Json context, Action done,
                            Action reserve, std::string_view marks) {
    HttpHeaders identity = PhpClient::TokenAndNickname();
    PendingRequests::Start({.action = action,
                            .body = Json(std::move(body)).Write(),
                            .identity = marks.empty() ? identity : OwedMarks::With(identity, marks),
                            .context = std::move(context),
                            .list = std::string(tradesList),
                            .subject = std::move(subject),
                            .reserve = std::move(reserve)},
                           this, [done](const PhpReply& reply) {
                               if (reply.IsSuccess() && done) done();
                           });
}

void CarTradingManager::Step(const char* action, const CarBuyOffer& offer, Json::Object body, Action done) {
    if (IsBusy(offer.ID) || !_busy.insert(offer.ID).second) return;
    PhpRequest(action)
        .WithTokenAndNickname()
        .WithBody(std::move(body))
        .WhenComplete([this, id = offer.ID](const auto&) { _busy.erase(id); })
        .WhenSuccess([done](const Json& reply) {
            if (HasResult(reply) && done) done();
        })
        .Execute(this);
}

bool CarTradingManager::IsBusy(const std::string& subject) const {
    return _busy.contains(subject) || PendingRequests::IsWaiting(subject);
}

void CarTradingManager::SellCar(const CarBuyOffer& offer, Action done) {
    if (!RestoredSave::Allows()) return;
    if (IsBusy(offer.ID)) return;
    const std::string garageId = offer.CarData.GarageID;
    const std::vector<SimpleCarData> garage = Settings().SimpleGarageCarsList.Get();
    const auto own = std::ranges::find(garage, garageId, &SimpleCarData::GarageID);
    if (own == garage.end()) return;
    // The car leaves the garage at the tap, so that it cannot be sold twice while the answer is awaited.
    Act(
        "OfferSellCar", offer.ID,
        {{"MyPlayerID", SocialManager::PlayerID()}, {"OtherPlayerID", offer.PlayerID}, {"OfferID", offer.ID}},
        Json::Object{{"ID", offer.ID}, {"GarageID", garageId}, {"carID", own->id}, {"OfferPrice", offer.OfferPrice}},
        [this, done] {
            TakeSalesPay();
            if (done) done();
        },
        [garageId] { CarManager::ins->RemoveCar(garageId); });
}

void CarTradingManager::DeleteOffer(const CarBuyOffer& offer, Action done) {
    Step("DeleteOffer", offer,
         {{"MyPlayerID", SocialManager::PlayerID()}, {"OtherPlayerID", offer.PlayerID}, {"OfferID", offer.ID}},
         [offer, done] {
             UIManager::ins->ShowSuccesMessage("Offer removed.");
             RemoveOffer(&CarTradingManager::inboxOffers, offer.ID);
             if (done) done();
         });
}

void CarTradingManager::CancelOffer(const CarBuyOffer& offer, Action done) {
    if (!RestoredSave::Allows()) return;
    if (IsBusy(offer.ID)) return;
    Act("CancelOffer", offer.ID,
        {{"MyPlayerID", SocialManager::PlayerID()}, {"OtherPlayerID", offer.PlayerID}, {"OfferID", offer.ID}},
        Json::Object{{"ID", offer.ID}, {"OfferPrice", offer.OfferPrice}}, done);
}

void CarTradingManager::GetBoughtCar(const CarBuyOffer& offer, Action done) {
    if (!RestoredSave::Allows()) return;
    if (IsBusy(offer.ID)) return;
    // The record travels with the request: once the server has it collected, no list shows it again.
    Act("GetBoughtCar", offer.ID, {{"MyPlayerID", SocialManager::PlayerID()}, {"OfferID", offer.ID}},
        Json::Object{{"ID", offer.ID}, {"CarData", ToJson(offer.CarData)}}, done, {}, Protocol::BoughtCarsStoredKey);
}

} // namespace rz
