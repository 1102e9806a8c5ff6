#pragma once

#include "platform/json/Json.h"
#include "server/core/Site.h"
#include "server/trading/Offers.h"

namespace rz::server {

// What a restored save must give up: the gold of an offer leaves the wallet at the tap and is held here, so a save
// that still counts it in "GOLD" would pay it twice with a cancel; and a car that was sold must not come back with it.
// And what it is owed: the gold of an offer that the save had paid and that was cancelled since, which "REFUNDS_STORED"
// does not show.
// A save counts as paid the offers up to "TRADE_OFFERS_PAID", the highest id that its game had been told of, and those
// whose request keys "TRADE_OFFERS_WAITING" lists, which had no answer yet. A save without the first counts the offers
// made before `madeAt`, in Unix seconds.
struct Unsettled {
    std::int64_t heldGold = 0;
    // The highest id of the player's offers, which the restored wallet has then paid.
    std::int64_t paidUpTo = 0;
    // Those of the save's garage ids that were sold or taken out.
    std::vector<std::string> withdrawn;
    struct Refund {
        std::int64_t offer;
        std::int64_t price;
    };
    std::vector<Refund> refunds;
    // Cancelled offers that the save never paid, whose gold it still has: marked as refunded, once the restored
    // wallet counts every offer as paid.
    std::vector<std::int64_t> unpaidCancels;
};
// What of the player's trading a restored save is judged by: her offers, and the garage ids that she no longer has.
struct TradeLedger {
    std::vector<Offers::Paid> offers;
    std::vector<std::string> withdrawn;

    // Whether a save is restorable as it is stored, so that it can be sent from the database as it lies.
    bool RestorableAsStored() const { return offers.empty() && withdrawn.empty(); }
};
TradeLedger LedgerOf(Database& db, UserId player);
Unsettled Unsettle(const TradeLedger& ledger, const Json::Object& set, std::int64_t madeAt);

// The cloud save as the player's game may restore it, with those taken out, from the set as uploaded at
// `uploadedAt`. It needs no database, and takes a while for a large set.
std::string Restorable(const TradeLedger& ledger, std::int64_t uploadedAt, std::string set);
// Names all that Restorable() makes its answer of but the set: equal keys, equal answers for one upload.
std::string RestorableKey(const TradeLedger& ledger, std::int64_t uploadedAt);

// What the game of a save that it restored must give up and is owed back, with the marks of the save as they stand
// now: the gold to take out, the cars to drop, and, numbered as when they were first handed over, every refund, sale's
// pay, gift, code's prize and bought car that was handed over since and the marks do not show. It changes nothing:
// the game pays what its marks do not show yet, so an answer that was lost is simply asked for again.
Json::Object Settlement(Database& db, UserId player, const Json::Object& set, std::int64_t madeAt);

} // namespace rz::server
