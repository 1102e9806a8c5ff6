#pragma once

#include "platform/json/Json.h"
#include "platform/net/StoredMarks.h"
#include "server/core/Site.h"

namespace rz::server {

// Stored by number. An offer goes from Open to Sold and Collected, or to Declined; the buyer's gold is held until it
// is Sold, or until the buyer cancels it, which gives it back.
enum class OfferState { Open, Declined, Sold, Collected, Cancelled };

// An offer names the seller's car; the car itself stays in the seller's garage until it is sold.
struct Offer {
    std::int64_t id = 0;
    UserId buyer = 0;
    UserId seller = 0;
    std::string garageId;
    // The model, so that a row can be shown after the car has left the garage.
    std::string carId;
    std::int64_t price = 0;
    OfferState state = OfferState::Open;
    // The key of the request that made it, if it had one.
    std::string requestKey;
    // Collected, whether the buyer's game is known to have stored the car; until then its record is kept for her.
    bool buyerStored = true;
};

// A sale whose gold the seller's game has not taken yet.
struct SalePay {
    std::int64_t offer = 0;
    std::int64_t price = 0;
    std::string carId;
    // Counts the seller's sales, in the order they were made.
    std::int64_t number = 0;
};

// The table `offers`. Times are Unix seconds, 0 for never.
namespace Offers {

// A pay as the seller's game reads it, with its number.
Json::Object Entry(const SalePay& pay);

// The new offer's id.
std::int64_t Add(Database& db, const Offer& offer, std::int64_t now);
std::optional<Offer> Find(Database& db, std::int64_t id);
// The best of those that are open.
std::vector<Offer> To(Database& db, UserId seller, int most);
// All but those cancelled, and those collected and stored by the buyer's game, newest first.
std::vector<Offer> From(Database& db, UserId buyer);

void Cancel(Database& db, std::int64_t id);
void Decline(Database& db, std::int64_t id);
// Declines every other offer for that car. The car's record moves to the offer, for its buyer.
void Sell(Database& db, const Offer& offer, std::string_view record, std::int64_t now);
// The record of a sold car, until the buyer's game has stored it.
std::optional<std::string> SoldRecord(Database& db, std::int64_t id);
// `owed`, the car stays the buyer's to collect on any device until her game is known to have stored it.
void Collect(Database& db, std::int64_t id, bool owed);
// The cars collected by the buyer whose offers the marks show are stored: they are hers for good.
void CarsStored(Database& db, UserId buyer, const StoredMarks& marks);
// The sales whose pay the seller's game may not have stored: with the marks of a game, those above their highest and
// not yet shown stored; without, all that were never handed out, which count as stored from now on.
std::vector<SalePay> TakePay(Database& db, UserId seller, const std::optional<StoredMarks>& marks);
// Those up to `highest` are stored for good.
void SalesStored(Database& db, UserId seller, std::int64_t highest);

// What a restore of a save with these marks lost of what was handed over, stored or not: the pays above `highest` that
// were handed to a game that keeps marks, and the bought cars that the marks do not show and that she has not sold on
// (her game keeps one under a garage id named by its offer).
std::vector<SalePay> PaidSince(Database& db, UserId seller, std::int64_t highest);
struct BoughtCar {
    std::int64_t offer = 0;
    std::string record;
};
std::vector<BoughtCar> BoughtSince(Database& db, UserId buyer, const StoredMarks& marks);

// One that was cancelled does not count.
std::int64_t LastOffer(Database& db, UserId buyer);
std::int64_t LastSale(Database& db, UserId seller);

// The buyer's offers, with the gold that each took from the buyer's wallet, and whether it was given back.
struct Paid {
    std::int64_t id;
    std::int64_t price;
    std::int64_t madeAt;
    std::string requestKey;
    bool cancelled = false;
};
std::vector<Paid> MadeBy(Database& db, UserId buyer);

} // namespace Offers
} // namespace rz::server
