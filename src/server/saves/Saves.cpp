/*
 * Keeps each player's last uploaded save in SQLite: one row for the whole set, one per car, and
 * beside them the cars withdrawn from her. Store() replaces what the previous upload left but does
 * not touch withdrawn_cars, so a withdrawal outlasts later uploads. Car lookups go through the
 * view garage, which hides withdrawn cars. A withdrawal starts as 'new', turns 'announced' when
 * its id is handed out and 'confirmed' after that, until Reinstate() deletes it.
 */
#include "server/saves/Saves.h"

#include "server/core/Migration.h"

namespace rz::server::Saves {
namespace {

// The large columns come last, so that reading the others stays cheap.
const Register<Migration> schema{{30, R"(
    CREATE TABLE saves (
        player INTEGER PRIMARY KEY REFERENCES players,
        uploaded_at INTEGER NOT NULL,
        game_version TEXT NOT NULL,
        hopping_car TEXT NOT NULL,
        last_hopping TEXT NOT NULL,
        data_set TEXT NOT NULL);
    CREATE TABLE cars (
        player INTEGER NOT NULL REFERENCES players,
        garage_id TEXT NOT NULL,
        position INTEGER NOT NULL,
        car_id TEXT NOT NULL,
        hidden INTEGER NOT NULL,
        min_price INTEGER NOT NULL,
        record TEXT NOT NULL,
        PRIMARY KEY (player, garage_id));
    CREATE TABLE withdrawn_cars (
        player INTEGER NOT NULL REFERENCES players,
        garage_id TEXT NOT NULL,
        state TEXT NOT NULL CHECK (state IN ('new', 'announced', 'confirmed')),
        PRIMARY KEY (player, garage_id));
    CREATE VIEW garage AS SELECT * FROM cars WHERE NOT EXISTS
        (SELECT 1 FROM withdrawn_cars AS w WHERE w.player = cars.player AND w.garage_id = cars.garage_id);
)"},
                                 {31, R"(
    CREATE TABLE restorable_saves (
        player INTEGER PRIMARY KEY REFERENCES players,
        made_for TEXT NOT NULL,
        data_set TEXT NOT NULL);
)"}};

// Reads by position, so a query that feeds it must select garage_id, car_id, hidden and min_price
// in that order.
SavedCar CarOf(const SqlRow& row) {
    return {row.Text(0), row.Text(1), row.Int(2) != 0, row.Integer(3)};
}

std::optional<std::string> TextOf(const std::optional<SqlRow>& row) {
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

} // namespace

void Store(Database& db, UserId player, const Save& save, std::int64_t now) {
    db.Execute("INSERT OR REPLACE INTO saves VALUES (?, ?, ?, ?, ?, ?)", player, now, save.gameVersion, save.hoppingCar,
               save.lastHopping, save.set);
    // It was made from the set just replaced, and must not be sent as the new one.
    db.Execute("DELETE FROM restorable_saves WHERE player = ?", player);
    // Cars that the new upload no longer has would otherwise stay in the garage.
    db.Execute("DELETE FROM cars WHERE player = ?", player);
    int position = 0;
    for (const Save::Car& car : save.cars) {
        // A garage id that comes twice keeps its first car. The position still moves on, which
        // leaves a gap but the same order: ids a, a, b store a at 0 and b at 2.
        db.Execute("INSERT OR IGNORE INTO cars VALUES (?, ?, ?, ?, ?, ?, ?)", player, car.garageId, position++,
                   car.carId, car.hidden, car.minPrice, car.record);
    }
}

std::optional<std::string> LoadSet(Database& db, UserId player) {
    return TextOf(db.QueryOne("SELECT data_set FROM saves WHERE player = ?", player));
}

std::optional<SetPiece> LoadSetPiece(Database& db, UserId player, size_t offset, size_t most) {
    const std::int64_t uploadedAt = UploadedAt(db, player);
    std::optional<Database::Piece> piece = db.ReadPiece("saves", "data_set", player, offset, most);
    if (!piece) return {};
    return SetPiece{std::move(piece->bytes), piece->size, uploadedAt};
}

void StoreRestorable(Database& db, UserId player, std::string_view madeFor, const std::string& set) {
    db.Execute("INSERT OR REPLACE INTO restorable_saves VALUES (?, ?, ?)", player, madeFor, set);
}

std::optional<SetPiece> LoadRestorablePiece(Database& db, UserId player, std::string_view madeFor, size_t offset,
                                            size_t most) {
    // A copy made for another state of the trading counts as none, just as if nothing had been
    // stored.
    if (!db.QueryOne("SELECT 1 FROM restorable_saves WHERE player = ? AND made_for = ?", player, madeFor)) return {};
    std::optional<Database::Piece> piece = db.ReadPiece("restorable_saves", "data_set", player, offset, most);
    if (!piece) return {};
    return SetPiece{std::move(piece->bytes), piece->size, 0};
}

std::int64_t UploadedAt(Database& db, UserId player) {
    const auto row = db.QueryOne("SELECT uploaded_at FROM saves WHERE player = ?", player);
    return row ? row->Integer(0) : 0;
}

std::string GameVersion(Database& db, UserId player) {
    return TextOf(db.QueryOne("SELECT game_version FROM saves WHERE player = ?", player)).value_or("");
}

std::vector<SavedCar> Cars(Database& db, UserId player) {
    std::vector<SavedCar> cars;
    for (const SqlRow& row : db.Query(
             "SELECT garage_id, car_id, hidden, min_price FROM garage WHERE player = ? ORDER BY position", player)) {
        cars.push_back(CarOf(row));
    }
    return cars;
}

std::optional<SavedCar> FindCar(Database& db, UserId player, std::string_view garageId) {
    const auto row = db.QueryOne(
        "SELECT garage_id, car_id, hidden, min_price FROM garage WHERE player = ? AND garage_id = ?", player, garageId);
    return row ? std::optional(CarOf(*row)) : std::nullopt;
}

std::optional<std::string> CarRecord(Database& db, UserId player, std::string_view garageId) {
    return TextOf(db.QueryOne("SELECT record FROM garage WHERE player = ? AND garage_id = ?", player, garageId));
}

std::optional<Recording> AnyRecording(Database& db, UserId except, std::string_view carId) {
    const auto row = db.QueryOne(
        "SELECT saves.player, last_hopping, garage_id FROM saves"
        " JOIN garage ON garage.player = saves.player AND garage_id = hopping_car"
        " WHERE saves.player != ?1 AND NOT hidden AND ?2 IN ('', car_id) ORDER BY random() LIMIT 1",
        except, carId);
    if (!row) return {};
    // The record is read for the one row drawn, not carried through the random sort. That row came
    // from garage, the view that CarRecord() reads too, so value() finds a record.
    return Recording{row->Integer(0), row->Text(1), CarRecord(db, row->Integer(0), row->Text(2)).value()};
}

// REPLACE puts a car that was withdrawn before back to 'new', even a confirmed one, so it is
// announced again.
void Withdraw(Database& db, UserId player, std::string_view garageId) {
    db.Execute("INSERT OR REPLACE INTO withdrawn_cars VALUES (?, ?, 'new')", player, garageId);
}

// Deleting the row is enough to show the car in garage again, provided the last upload has it.
bool Reinstate(Database& db, UserId player, std::string_view garageId) {
    return db.Execute("DELETE FROM withdrawn_cars WHERE player = ? AND garage_id = ?", player, garageId) > 0;
}

std::vector<std::string> Withdrawn(Database& db, UserId player) {
    std::vector<std::string> garageIds;
    for (const SqlRow& row :
         db.Query("SELECT garage_id FROM withdrawn_cars WHERE player = ? ORDER BY garage_id", player))
        garageIds.push_back(row.Text(0));
    return garageIds;
}

// Unconfirmed withdrawals are handed out again on each call, so a lost answer does no harm. A
// confirmed one comes back when the last upload has the car again: it returns to 'announced' and
// is listed. That test reads cars, since garage hides withdrawn cars and would never match.
std::vector<std::string> AnnounceWithdrawals(Database& db, UserId player) {
    std::vector<std::string> garageIds;
    for (const SqlRow& row :
         db.Query("UPDATE withdrawn_cars SET state = 'announced' WHERE player = ?1 AND "
                  "(state <> 'confirmed' OR garage_id IN (SELECT garage_id FROM cars WHERE player = ?1)) "
                  "RETURNING garage_id",
                  player)) {
        garageIds.push_back(row.Text(0));
    }
    return garageIds;
}

// A car withdrawn after the announcement is still 'new', so it waits for the next one.
void ConfirmWithdrawals(Database& db, UserId player) {
    db.Execute("UPDATE withdrawn_cars SET state = 'confirmed' WHERE player = ? AND state = 'announced'", player);
}

} // namespace rz::server::Saves
