/*
 * Keeps the offers that players make for each other's cars, one row per offer, and what is owed
 * once one is accepted. Add() makes the row, and Cancel(), Decline() or Sell() moves it on. After
 * a sale two debts run apart: the seller's pay goes through TakePay() and SalesStored(), the
 * buyer's car through Collect() and CarsStored(). Rows are never deleted here, so MadeBy(),
 * PaidSince() and BoughtSince() can tell a restored save what it missed.
 */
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
)"},
                                 // A sale's pay and a bought car are owed to the player until her game is known to
                                 // have stored them. What was handed out before counts as stored.
                                 {92, R"(
    ALTER TABLE offers ADD COLUMN sale_number INTEGER;
    ALTER TABLE offers ADD COLUMN buyer_stored INTEGER NOT NULL DEFAULT 1;
    UPDATE offers SET sale_number = (SELECT count(*) FROM offers AS o
                                     WHERE o.seller = offers.seller AND o.state >= 2 AND o.id <= offers.id)
        WHERE state >= 2;
    CREATE INDEX offers_by_sale ON offers (seller, sale_number);
)"},
                                 // What the server handed over stays known, so that a restore from before it gets it
                                 // again: a cancelled offer stays, for its refund; a bought car keeps its record; and
                                 // a sale's pay handed to a game that keeps marks is `repayable`. What was handed out
                                 // before was never marked, and is not.
                                 {93, R"(
    ALTER TABLE offers ADD COLUMN repayable INTEGER NOT NULL DEFAULT 0;
)"}};

// The condition goes into the SQL as it is and may bring its own ORDER BY and LIMIT, so it has to
// be fixed text, with the values bound through args.
template <class... Args>
std::vector<Offer> Where(Database& db, const char* condition, const Args&... args) {
    std::vector<Offer> offers;
    for (const SqlRow& row :
         db.Query(std::string("SELECT id, buyer, seller, garage_id, car_id, price, state, coalesce(request_key, ''), "
                              "buyer_stored "
                              "FROM offers WHERE ") +
                      condition,
                  args...)) {
        offers.push_back({row.Integer(0), row.Integer(1), row.Integer(2), row.Text(3), row.Text(4), row.Integer(5),
                          static_cast<OfferState>(row.Int(6)), row.Text(7), row.Int(8) != 0});
    }
    return offers;
}

} // namespace

// ID is the offer's, Number counts the seller's own sales: offer 57 as her third sale gives "57"
// and 3.
Json::Object Entry(const SalePay& pay) {
    return {{"ID", std::to_string(pay.offer)}, {"carID", pay.carId}, {"OfferPrice", pay.price}, {"Number", pay.number}};
}

// The columns seller_paid and buyer_stored keep their default of 1, so a new offer owes nothing
// until Sell() or Collect() clears them. An empty request key is stored as NULL, and Where() and
// MadeBy() turn it back.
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

// Between equal prices the older offer comes first, and a cut at most drops the lowest.
std::vector<Offer> To(Database& db, UserId seller, int most) {
    return Where(db, "seller = ? AND state = ? ORDER BY price DESC, id LIMIT ?", seller, OfferState::Open, most);
}

// Declined offers stay listed, and a collected one does until its car is known to be stored.
std::vector<Offer> From(Database& db, UserId buyer) {
    return Where(db, "buyer = ? AND state <> ? AND (state <> ? OR NOT buyer_stored) ORDER BY id DESC", buyer,
                 OfferState::Cancelled, OfferState::Collected);
}

// The row stays, as MadeBy() must still report it for a refund. The old state is not tested, so
// the caller has to settle first that the offer may be cancelled.
void Cancel(Database& db, std::int64_t id) {
    db.Execute("UPDATE offers SET state = ? WHERE id = ?", OfferState::Cancelled, id);
}

// Unlike a cancelled offer, a declined one still shows in From(), and Unsettle() still counts its
// gold as held.
void Decline(Database& db, std::int64_t id) {
    db.Execute("UPDATE offers SET state = ? WHERE id = ?", OfferState::Declined, id);
}

void Sell(Database& db, const Offer& offer, std::string_view record, std::int64_t now) {
    // A first sale gets number 1, and a seller with sales 1 to 4 gets 5. Collecting leaves the
    // number on the row, so the maximum does not fall.
    db.Execute(
        "UPDATE offers SET state = ?, sold_at = ?, record = ?, seller_paid = 0, sale_number = "
        "(SELECT coalesce(max(sale_number), 0) + 1 FROM offers WHERE seller = ?) WHERE id = ?",
        OfferState::Sold, now, record, offer.seller, offer.id);
    // The sold offer is no longer Open, so this meets just the other offers for that car.
    db.Execute("UPDATE offers SET state = ? WHERE seller = ? AND garage_id = ? AND state = ?", OfferState::Declined,
               offer.seller, offer.garageId, OfferState::Open);
}

// Gives nothing once the buyer's game has stored the car, though the row may keep its record for
// BoughtSince().
std::optional<std::string> SoldRecord(Database& db, std::int64_t id) {
    const auto row =
        db.QueryOne("SELECT record FROM offers WHERE id = ? AND (state = ? OR (state = ? AND NOT buyer_stored))", id,
                    OfferState::Sold, OfferState::Collected);
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

// When owed, the record stays and the car counts as not stored until CarsStored() is told
// otherwise. If not, it counts as stored at once and loses its record, which also keeps it out of
// BoughtSince().
void Collect(Database& db, std::int64_t id, bool owed) {
    db.Execute(
        "UPDATE offers SET state = ?, buyer_stored = ?, record = CASE WHEN ? THEN record ELSE '' END "
        "WHERE id = ?",
        OfferState::Collected, owed ? 0 : 1, owed ? 1 : 0, id);
}

// The marks hold offer ids. One that belongs to another buyer's offer, or to an offer not
// collected yet, changes nothing.
void CarsStored(Database& db, UserId buyer, const StoredMarks& marks) {
    for (const std::int64_t id : marks.numbers) {
        db.Execute("UPDATE offers SET buyer_stored = 1 WHERE id = ? AND buyer = ? AND state = ? AND NOT buyer_stored",
                   id, buyer, OfferState::Collected);
    }
}

// A car sold on is found in the saves' withdrawn_cars: offer 12 for car id x is looked up as
// x_bought_12.
std::vector<BoughtCar> BoughtSince(Database& db, UserId buyer, const StoredMarks& marks) {
    std::vector<BoughtCar> cars;
    // One that she has sold on since is another's now: her game keeps it under a garage id named by the offer.
    for (const SqlRow& row : db.Query("SELECT id, record FROM offers WHERE buyer = ?1 AND state = ?2 AND record <> '' "
                                      "AND NOT EXISTS (SELECT 1 FROM withdrawn_cars WHERE player = ?1 "
                                      "AND garage_id = offers.car_id || '_bought_' || offers.id) ORDER BY id",
                                      buyer, OfferState::Collected)) {
        if (!marks.Shows(row.Integer(0))) cars.push_back({row.Integer(0), row.Text(1)});
    }
    return cars;
}

// Without marks, handing the pay over settles it: one statement both flags and returns the sales,
// so they come once. With marks, a sale is returned on each call until they cover it: with 3, 4
// and 5 unpaid and 3 as the highest mark, 3 is settled and 4 and 5 are returned.
std::vector<SalePay> TakePay(Database& db, UserId seller, const std::optional<StoredMarks>& marks) {
    std::vector<SalePay> pays;
    const auto read = [&](const SqlRow& row) {
        pays.push_back({row.Integer(0), row.Integer(1), row.Text(2), row.Integer(3)});
    };
    if (!marks) {
        for (const SqlRow& row : db.Query("UPDATE offers SET seller_paid = 1 WHERE seller = ? AND NOT seller_paid "
                                          "RETURNING id, price, car_id, sale_number",
                                          seller)) {
            read(row);
        }
    } else {
        SalesStored(db, seller, marks->Highest());
        // Pay taken without marks does not get this flag, so PaidSince() leaves it out.
        db.Execute("UPDATE offers SET repayable = 1 WHERE seller = ? AND NOT seller_paid", seller);
        for (const SqlRow& row : db.Query("SELECT id, price, car_id, sale_number FROM offers "
                                          "WHERE seller = ? AND NOT seller_paid",
                                          seller)) {
            read(row);
        }
    }
    // Neither statement above promises an order.
    std::ranges::sort(pays, {}, &SalePay::number);
    return pays;
}

void SalesStored(Database& db, UserId seller, std::int64_t highest) {
    db.Execute("UPDATE offers SET seller_paid = 1 WHERE seller = ? AND NOT seller_paid AND sale_number <= ?", seller,
               highest);
}

// Goes by repayable and not by seller_paid, since pay long settled can be missing from an older
// save: with 4 as its highest, sales 5 and 6 are listed again.
std::vector<SalePay> PaidSince(Database& db, UserId seller, std::int64_t highest) {
    std::vector<SalePay> pays;
    for (const SqlRow& row : db.Query("SELECT id, price, car_id, sale_number FROM offers "
                                      "WHERE seller = ? AND repayable AND sale_number > ? ORDER BY sale_number",
                                      seller, highest)) {
        pays.push_back({row.Integer(0), row.Integer(1), row.Text(2), row.Integer(3)});
    }
    return pays;
}

// max() gives one row even when no offer matches, so the result can be followed without a test.
std::int64_t LastOffer(Database& db, UserId buyer) {
    return db.QueryOne("SELECT max(made_at) FROM offers WHERE buyer = ? AND state <> ?", buyer, OfferState::Cancelled)
        ->Integer(0);
}

std::int64_t LastSale(Database& db, UserId seller) {
    return db.QueryOne("SELECT max(sold_at) FROM offers WHERE seller = ?", seller)->Integer(0);
}

// Offers in whatever state, by rising id, because Unsettle() takes the last one as the highest.
std::vector<Paid> MadeBy(Database& db, UserId buyer) {
    std::vector<Paid> offers;
    for (const SqlRow& row : db.Query("SELECT id, price, made_at, coalesce(request_key, ''), state = ? FROM offers "
                                      "WHERE buyer = ? ORDER BY id",
                                      OfferState::Cancelled, buyer)) {
        offers.push_back({row.Integer(0), row.Integer(1), row.Integer(2), row.Text(3), row.Int(4) != 0});
    }
    return offers;
}

} // namespace rz::server::Offers
