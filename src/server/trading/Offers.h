#pragma once

#include "server/core/Site.h"

namespace rz::server {

// Stored by number. An offer goes from Open to Sold and Collected, or to Declined; the buyer's gold is held until it
// is Sold, or until the buyer cancels it, which removes it.
enum class OfferState { Open, Declined, Sold, Collected };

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
};

// A sale whose gold the seller's game has not taken yet.
struct SalePay {
    std::int64_t offer = 0;
    std::int64_t price = 0;
    std::string carId;
};

// The table `offers`. Times are Unix seconds, 0 for never.
namespace Offers {

// The new offer's id.
std::int64_t Add(Database& db, const Offer& offer, std::int64_t now);
std::optional<Offer> Find(Database& db, std::int64_t id);
// The best of those that are open.
std::vector<Offer> To(Database& db, UserId seller, int most);
// All that are not collected, newest first.
std::vector<Offer> From(Database& db, UserId buyer);

void Remove(Database& db, std::int64_t id);
void Decline(Database& db, std::int64_t id);
// Declines every other offer for that car. The car's record moves to the offer, for its buyer.
void Sell(Database& db, const Offer& offer, std::string_view record, std::int64_t now);
// The record of a sold car, until it is collected.
std::optional<std::string> SoldRecord(Database& db, std::int64_t id);
void Collect(Database& db, std::int64_t id);
// The sales that the seller has not been paid for, which count as paid from now on.
std::vector<SalePay> TakePay(Database& db, UserId seller);

// One that was cancelled does not count.
std::int64_t LastOffer(Database& db, UserId buyer);
std::int64_t LastSale(Database& db, UserId seller);

// The buyer's offers that are not cancelled, with the gold that each took from the buyer's wallet.
struct Paid {
    std::int64_t id;
    std::int64_t price;
    std::int64_t madeAt;
    std::string requestKey;
};
std::vector<Paid> MadeBy(Database& db, UserId buyer);

} // namespace Offers
} // namespace rz::server
