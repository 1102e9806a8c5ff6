#include "server/trading/Offers.h"

#include "server/core/Migration.h"

namespace rz::server::Offers {
namespace {

// AUTOINCREMENT, so that a repeated request can never meet a newer offer under its id.
const Register<Migration> schema{{90, R"(
    CREATE TABLE offers (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        buyer INTEGER NOT NULL REFERENCES players,
        seller INTEGER NOT NULL REFERENCES players,
        garage_id TEXT NOT NULL,
        price INTEGER NOT NULL,
        state INTEGER NOT NULL,
        made_at INTEGER NOT NULL,
        sold_at INTEGER,
        record TEXT NOT NULL);
    CREATE INDEX offers_of_buyer ON offers (buyer);
    CREATE INDEX offers_to_seller ON offers (seller);
)"}};

template <class... Args>
std::vector<Offer> Where(Database& db, const char* condition, const Args&... args) {
    std::vector<Offer> offers;
    for (const SqlRow& row : db.Query(
             std::string("SELECT id, buyer, seller, garage_id, price, state, record FROM offers WHERE ") + condition,
             args...)) {
        offers.push_back({row.Integer(0), row.Integer(1), row.Integer(2), row.Text(3), row.Integer(4),
                          static_cast<OfferState>(row.Int(5)), row.Text(6)});
    }
    return offers;
}

} // namespace

void Add(Database& db, const Offer& offer, std::int64_t now) {
    db.Execute("INSERT INTO offers VALUES (NULL, ?, ?, ?, ?, ?, ?, NULL, ?)", offer.buyer, offer.seller, offer.garageId,
               offer.price, offer.state, now, offer.record);
}

std::optional<Offer> Find(Database& db, std::int64_t id) {
    std::vector<Offer> found = Where(db, "id = ?", id);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

std::vector<Offer> To(Database& db, UserId seller) {
    return Where(db, "seller = ? AND state = ? ORDER BY price DESC, id LIMIT 50", seller, OfferState::Open);
}

std::vector<Offer> From(Database& db, UserId buyer) {
    return Where(db, "buyer = ? AND state <> ? ORDER BY id DESC", buyer, OfferState::Collected);
}

void Remove(Database& db, std::int64_t id) {
    db.Execute("DELETE FROM offers WHERE id = ?", id);
}

void Decline(Database& db, std::int64_t id) {
    db.Execute("UPDATE offers SET state = ? WHERE id = ?", OfferState::Declined, id);
}

void Sell(Database& db, const Offer& offer, std::int64_t now) {
    db.Execute("UPDATE offers SET state = ?, sold_at = ? WHERE id = ?", OfferState::Sold, now, offer.id);
    db.Execute("UPDATE offers SET state = ? WHERE seller = ? AND garage_id = ? AND state = ?", OfferState::Declined,
               offer.seller, offer.garageId, OfferState::Open);
}

void Collect(Database& db, std::int64_t id) {
    db.Execute("UPDATE offers SET state = ?, record = '' WHERE id = ?", OfferState::Collected, id);
}

std::int64_t LastOffer(Database& db, UserId buyer) {
    return db.QueryOne("SELECT max(made_at) FROM offers WHERE buyer = ?", buyer)->Integer(0);
}

std::int64_t LastSale(Database& db, UserId seller) {
    return db.QueryOne("SELECT max(sold_at) FROM offers WHERE seller = ?", seller)->Integer(0);
}

} // namespace rz::server::Offers
