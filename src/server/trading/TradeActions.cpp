#include <algorithm>

#include "server/bans/Bans.h"
#include "server/core/Limits.h"
#include "server/core/Owed.h"
#include "server/profiles/Names.h"
#include "server/saves/Saves.h"
#include "server/trading/Offers.h"
#include "server/trading/TradingSwitch.h"

// The game moves gold or a car at every reply that has a "Result", so each step of an offer gives one only once.
namespace rz::server {
namespace {

constexpr ConfigKey<int> OfferWait{"trading.offerWaitSeconds", 300};
constexpr ConfigKey<int> SaleWait{"trading.saleWaitSeconds", 1800};
constexpr ConfigKey<int> MinPrice{"trading.minPrice", 500};
constexpr ConfigKey<int> MaxPrice{"trading.maxPrice", 32000};

Reply Result() {
    return Json::Object{{"Result", "OK"}};
}

// In seconds, rounded up to the minutes that the game shows.
std::int64_t Remaining(Call& call, std::int64_t last, const ConfigKey<int>& wait) {
    return (std::max<std::int64_t>(0, last + call.site.config.Get(wait) - call.Now()) + 59) / 60 * 60;
}

std::int64_t OfferWaitLeft(Call& call) {
    return Remaining(call, Offers::LastOffer(call.Db(), call.Player()), OfferWait);
}

std::int64_t SaleWaitLeft(Call& call) {
    return Remaining(call, Offers::LastSale(call.Db(), call.Player()), SaleWait);
}

// For new offers and sales. What is held already can always be taken out.
void RequireTrader(Call& call, std::int64_t waitLeft) {
    if (!IsTradingOn(call.Db())) throw Refusal(403, "Trading is off");
    if (Bans::InForce(call.Db(), call.Player(), "", call.Now()).trade)
        throw Refusal(403, "You are banned from trading");
    if (waitLeft > 0) throw Refusal(429, "It is too soon");
}

// The offer that the body names, if the caller is that party to it and it is in one of these states.
Offer OwnOffer(Call& call, UserId Offer::* party, std::initializer_list<OfferState> states) {
    const auto offer = Offers::Find(call.Db(), call.Integer("OfferID"));
    if (!offer || *offer.*party != call.Player()) throw Refusal(403, "That is no offer of yours");
    if (std::ranges::count(states, offer->state) == 0) throw Refusal(409, "That offer has moved on");
    return *offer;
}

// The seller's own upload, never the buyer's copy. The new owner has not put it up for sale.
std::string RecordForBuyer(Call& call, UserId seller, std::string_view garageId) {
    Json record = Json::Parse(Saves::CarRecord(call.Db(), seller, garageId).value());
    (*(*record.Members())["tuning"].Members())["minPrice"] = 0;
    return record.Write();
}

Reply SentBuyCarOffer(Call& call) {
    const UserId seller = Names::NamedPlayer(call, "OtherPlayerID").id;
    const std::int64_t price = call.Integer("OfferPrice");
    RequireTrader(call, OfferWaitLeft(call));
    const auto car = Saves::FindCar(call.Db(), seller, call.Body()["OfferCarData"]["GarageID"].Text().value_or(""));
    if (seller == call.Player() || !car || car->hidden || car->minPrice <= 0)
        throw Refusal(403, "That car is not for sale");
    if (price < car->minPrice || price < call.site.config.Get(MinPrice) || price > call.site.config.Get(MaxPrice)) {
        throw Refusal(400, "The price is out of range");
    }
    if (call.Integer("Balance") < 0) throw Refusal(402, "Not enough gold");
    if (std::ssize(Offers::From(call.Db(), call.Player())) >= call.site.config.Get(Limits::OffersPerBuyer))
        throw Refusal(429, "Too many offers");

    const std::int64_t id = Offers::Add(call.Db(),
                                        {.buyer = call.Player(),
                                         .seller = seller,
                                         .garageId = car->garageId,
                                         .carId = car->carId,
                                         .price = price,
                                         .requestKey = call.key.value_or("")},
                                        call.Now());
    // The game keeps the highest id that its wallet has paid, which a cloud save carries.
    return Json::Object{{"Result", "OK"}, {"ID", std::to_string(id)}};
}

// A car collected but not yet stored by the buyer's game is hers to collect again, on any device.
bool IsToCollect(const Offer& offer) {
    return offer.state == OfferState::Sold || (offer.state == OfferState::Collected && !offer.buyerStored);
}

// What a row of the deals shows; the car itself is read with "GetOfferCar" when the row is chosen. The marks of the
// bought cars that the game has stored come with it.
Reply GetCarTradeDeals(Call& call) {
    if (const auto marks = Owed::Sent(call)) Offers::CarsStored(call.Db(), call.Player(), *marks);
    const auto entry = [](const Offer& offer, UserId other) {
        return Json::Object{{"ID", std::to_string(offer.id)},
                            {"PlayerID", Accounts::PlayerID(other)},
                            {"CarData", Json::Object{{"carID", offer.carId}, {"GarageID", offer.garageId}}},
                            {"OfferPrice", offer.price}};
    };
    const std::vector<Offer> incoming =
        Offers::To(call.Db(), call.Player(), call.site.config.Get(Limits::OffersPerBuyer));
    const std::vector<Offer> outgoing = Offers::From(call.Db(), call.Player());
    Json::Array received, sent, sold;
    for (const Offer& offer : incoming) received.push_back(entry(offer, offer.buyer));
    for (const Offer& offer : outgoing) (IsToCollect(offer) ? sold : sent).push_back(entry(offer, offer.seller));
    return Json::Object{{"ReceivedOffers", received}, {"SentOffers", sent}, {"Sold", sold}};
}

Reply OfferSellCar(Call& call) {
    const Offer offer = OwnOffer(call, &Offer::seller, {OfferState::Open});
    RequireTrader(call, SaleWaitLeft(call));
    if (!Saves::FindCar(call.Db(), offer.seller, offer.garageId)) throw Refusal(409, "The car has left your garage");
    // The seller's pay waits on the server until her game takes it with "CheckSoldCars".
    Offers::Sell(call.Db(), offer, RecordForBuyer(call, offer.seller, offer.garageId), call.Now());
    // Or an old save would bring it back.
    Saves::Withdraw(call.Db(), offer.seller, offer.garageId);
    return Result();
}

Reply DeleteOffer(Call& call) {
    Offers::Decline(call.Db(), OwnOffer(call, &Offer::seller, {OfferState::Open, OfferState::Declined}).id);
    return Result();
}

Reply CancelOffer(Call& call) {
    Offers::Cancel(call.Db(), OwnOffer(call, &Offer::buyer, {OfferState::Open, OfferState::Declined}).id);
    return Result();
}

// The car of an offer, for either party: the seller's as it stands, or the one that was sold to the buyer.
Reply GetOfferCar(Call& call) {
    const auto offer = Offers::Find(call.Db(), call.Integer("OfferID"));
    if (!offer || (offer->buyer != call.Player() && offer->seller != call.Player()))
        throw Refusal(403, "That is no offer of yours");
    std::optional<std::string> record;
    if (IsToCollect(*offer)) {
        if (offer->buyer == call.Player()) record = Offers::SoldRecord(call.Db(), offer->id);
    } else if (offer->state != OfferState::Collected && offer->state != OfferState::Cancelled) {
        record = Saves::CarRecord(call.Db(), offer->seller, offer->garageId);
    }
    if (!record) throw Refusal(404, "That car has gone");
    return Reply::Raw(std::move(*record));
}

// Only a request with a key may take the pay: a lost answer is then asked for again and given the same pay. With the
// game's marks, the pay is handed to any device of the seller until her game is known to have stored it, so a game
// that lost everything is paid by her next; each pay's "Number" is what the game marks as stored.
Reply CheckSoldCars(Call& call) {
    if (!call.key) throw Refusal(400, "A sale's pay is taken with a request key");
    const std::optional<StoredMarks> marks = Owed::Sent(call);
    Json::Array pays;
    for (const SalePay& pay : Offers::TakePay(call.Db(), call.Player(), marks)) {
        Json::Object entry = Offers::Entry(pay);
        if (!marks) entry.Erase("Number");
        pays.push_back(std::move(entry));
    }
    return pays;
}

// Collected again, until the game's marks show the car stored: a device that lost the answer, or a new one, gets it.
Reply GetBoughtCar(Call& call) {
    const std::optional<StoredMarks> marks = Owed::Sent(call);
    if (marks) Offers::CarsStored(call.Db(), call.Player(), *marks);
    const Offer offer = OwnOffer(call, &Offer::buyer, {OfferState::Sold, OfferState::Collected});
    if (!IsToCollect(offer)) return Owed::Refused(409, "That offer has moved on");
    Offers::Collect(call.Db(), offer.id, marks.has_value());
    return Result();
}

// "DiffHours" is in seconds.
Reply CheckLastOffer(Call& call) {
    return Json::Object{{"DiffHours", OfferWaitLeft(call)}};
}

Reply CheckLastSale(Call& call) {
    return Json::Object{{"DiffHours", SaleWaitLeft(call)}};
}

const Register<Endpoint> actions{
    {"ChekLastTradeOffer", Access::Player, CheckLastOffer},
    {"CheckLastSellCar", Access::Player, CheckLastSale},
    {.name = "SentBuyCarOffer", .access = Access::Player, .run = SentBuyCarOffer, .movesValue = true},
    {"GetCarTradeDeals", Access::Player, GetCarTradeDeals},
    {.name = "OfferSellCar", .access = Access::Player, .run = OfferSellCar, .movesValue = true},
    {"DeleteOffer", Access::Player, DeleteOffer},
    {.name = "CancelOffer", .access = Access::Player, .run = CancelOffer, .movesValue = true},
    {.name = "GetBoughtCar", .access = Access::Player, .run = GetBoughtCar, .movesValue = true, .owed = true},
    {"GetOfferCar", Access::Player, GetOfferCar},
    {.name = "CheckSoldCars", .access = Access::Player, .run = CheckSoldCars, .movesValue = true, .owed = true},
};

} // namespace
} // namespace rz::server
