#pragma once

#include "server/core/Site.h"

namespace rz::server {

// Stored by number. An offer goes from Open to Sold and Collected, or to Declined; the buyer's gold is held until it
// is Sold, or until the buyer cancels it, which removes it.
enum class OfferState { Open, Declined, Sold, Collected };

struct Offer {
    std::int64_t id = 0;
    UserId buyer = 0;
    UserId seller = 0;
    std::string garageId;
    std::int64_t price = 0;
    OfferState state = OfferState::Open;
    // The car's JSON, as it stood when the offer was made.
    std::string record;
};

// The table `offers`. Times are Unix seconds, 0 for never.
namespace Offers {

void Add(Database& db, const Offer& offer, std::int64_t now);
std::optional<Offer> Find(Database& db, std::int64_t id);
// The best of those that are open.
std::vector<Offer> To(Database& db, UserId seller);
// All that are not collected, newest first.
std::vector<Offer> From(Database& db, UserId buyer);

void Remove(Database& db, std::int64_t id);
void Decline(Database& db, std::int64_t id);
// Declines every other offer for that car.
void Sell(Database& db, const Offer& offer, std::int64_t now);
void Collect(Database& db, std::int64_t id);

// One that was cancelled does not count.
std::int64_t LastOffer(Database& db, UserId buyer);
std::int64_t LastSale(Database& db, UserId seller);

} // namespace Offers
} // namespace rz::server
