#include "server/trading/Offers.h"

#include <algorithm>

#include "server/core/Migration.h"

namespace rz::server::Offers {
namespace {

// AUTOINCREMENT, so that a repeated request can never meet a newer offer under its id. Since 91 an offer that is not
// sold holds no record: it names the car, and the car is read from the seller's garage when it is needed.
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
)"},
                                 // The sales made until then were paid with their answer.
                                 {91, R"(
    ALTER TABLE offers ADD COLUMN car_id TEXT NOT NULL DEFAULT '';
    ALTER TABLE offers ADD COLUMN request_key TEXT;
    ALTER TABLE offers ADD COLUMN seller_paid INTEGER NOT NULL DEFAULT 1;
    UPDATE offers SET car_id = coalesce(json_extract(record, '$.carID'), '') WHERE json_valid(record);
    UPDATE offers SET record = '' WHERE state IN (0, 1);
)"}};

template <class... Args>
std::vector<Offer> Where(Database& db, const char* condition, const Args&... args) {
    std::vector<Offer> offers;
    for (const SqlRow& row :
         db.Query(std::string("SELECT id, buyer, seller, garage_id, car_id, price, state, coalesce(request_key, '') "
                              "FROM offers WHERE ") +
                      condition,
                  args...)) {
        offers.push_back({row.Integer(0), row.Integer(1), row.Integer(2), row.Text(3), row.Text(4), row.Integer(5),
                          static_cast<OfferState>(row.Int(6)), row.Text(7)});
    }
    return offers;
}

} // namespace

std::int64_t Add(Database& db, const Offer& offer, std::int64_t now) {
    return db
        .QueryOne(
            "INSERT INTO offers (buyer, seller, garage_id, car_id, price, state, made_at, record, request_key) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, '', nullif(?, '')) RETURNING id",
            offer.buyer, offer.seller, offer.garageId, offer.carId, offer.price, offer.state, now, offer.requestKey)
        ->Integer(0);
}

std::optional<Offer> Find(Database& db, std::int64_t id) {
    std::vector<Offer> found = Where(db, "id = ?", id);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

std::vector<Offer> To(Database& db, UserId seller, int most) {
    return Where(db, "seller = ? AND state = ? ORDER BY price DESC, id LIMIT ?", seller, OfferState::Open, most);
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

void Sell(Database& db, const Offer& offer, std::string_view record, std::int64_t now) {
    db.Execute("UPDATE offers SET state = ?, sold_at = ?, record = ?, seller_paid = 0 WHERE id = ?", OfferState::Sold,
               now, record, offer.id);
    db.Execute("UPDATE offers SET state = ? WHERE seller = ? AND garage_id = ? AND state = ?", OfferState::Declined,
               offer.seller, offer.garageId, OfferState::Open);
}

std::optional<std::string> SoldRecord(Database& db, std::int64_t id) {
    const auto row = db.QueryOne("SELECT record FROM offers WHERE id = ? AND state = ?", id, OfferState::Sold);
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

void Collect(Database& db, std::int64_t id) {
    db.Execute("UPDATE offers SET state = ?, record = '' WHERE id = ?", OfferState::Collected, id);
}

std::vector<SalePay> TakePay(Database& db, UserId seller) {
    std::vector<SalePay> pays;
    for (const SqlRow& row : db.Query("UPDATE offers SET seller_paid = 1 WHERE seller = ? AND NOT seller_paid "
                                      "RETURNING id, price, car_id",
                                      seller)) {
        pays.push_back({row.Integer(0), row.Integer(1), row.Text(2)});
    }
    std::ranges::sort(pays, {}, &SalePay::offer);
    return pays;
}

std::int64_t LastOffer(Database& db, UserId buyer) {
    return db.QueryOne("SELECT max(made_at) FROM offers WHERE buyer = ?", buyer)->Integer(0);
}

std::int64_t LastSale(Database& db, UserId seller) {
    return db.QueryOne("SELECT max(sold_at) FROM offers WHERE seller = ?", seller)->Integer(0);
}

std::vector<Paid> MadeBy(Database& db, UserId buyer) {
    std::vector<Paid> offers;
    for (const SqlRow& row : db.Query(
             "SELECT id, price, made_at, coalesce(request_key, '') FROM offers WHERE buyer = ? ORDER BY id", buyer)) {
        offers.push_back({row.Integer(0), row.Integer(1), row.Integer(2), row.Text(3)});
    }
    return offers;
}

} // namespace rz::server::Offers
