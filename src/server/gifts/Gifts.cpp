/*
 * Keeps gifts and promo codes in the database, with a count of wrong codes sent. A gift leaves in
 * one of two ways: `Take` hands it over and deletes its row, while `TakeOwed` gives the row a
 * player and a number and keeps it, flagged once her marks cover it. `UseCode` spends one use and
 * records who made it; with a player to owe, that same record carries a number and the prize,
 * which the prize functions then read and flag. Gifts and prizes take their numbers from
 * `NextNumber`, in separate counts.
 */
#include "server/gifts/Gifts.h"

#include <algorithm>

#include "platform/json/JsonMapping.h"
#include "server/core/Migration.h"

namespace rz::server::Gifts {
namespace {

// `CodeOf` reads the columns of `promo_codes` by position and `AddCode` fills them by position, so
// a migration that adds or moves a column there must change both. In `gifts`, a null `player`
// means that no player's game has claimed the gift yet.
const Register<Migration> schema{{100, R"(
    CREATE TABLE gifts (
        id INTEGER PRIMARY KEY,
        device TEXT NOT NULL,
        good INTEGER NOT NULL,
        amount INTEGER NOT NULL);
    CREATE INDEX gifts_by_device ON gifts (device);
)"},
                                 // A gift that a logged-in player's device takes is owed to the player until her
                                 // game is known to have stored it, under a number of hers, counted in
                                 // `owed_numbers` with her codes' prizes.
                                 {101, R"(
    ALTER TABLE gifts ADD COLUMN player INTEGER;
    ALTER TABLE gifts ADD COLUMN number INTEGER;
    CREATE INDEX gifts_by_player ON gifts (player, number);
    CREATE TABLE owed_numbers (
        player INTEGER NOT NULL,
        kind TEXT NOT NULL,
        last INTEGER NOT NULL,
        PRIMARY KEY (player, kind));
)"},
                                 {110, R"(
    CREATE TABLE promo_codes (
        code TEXT PRIMARY KEY,
        good INTEGER NOT NULL,
        extra TEXT NOT NULL,
        amount INTEGER NOT NULL,
        uses_left INTEGER NOT NULL);
)"},
                                 {112, R"(
    CREATE TABLE promo_uses (
        code TEXT NOT NULL,
        user TEXT NOT NULL,
        PRIMARY KEY (code, user));
)"},
                                 {113, R"(
    CREATE TABLE promo_misses (
        sender TEXT NOT NULL,
        at INTEGER NOT NULL);
    CREATE INDEX promo_misses_by_sender ON promo_misses (sender, at);
)"},
                                 // So is a code's prize, kept until then. The uses made before were paid for good.
                                 {114, R"(
    ALTER TABLE promo_uses ADD COLUMN number INTEGER;
    ALTER TABLE promo_uses ADD COLUMN prize TEXT;
)"},
                                 // Stored, a gift and a prize stay known, so that a restore from before them gets
                                 // them again.
                                 {115, R"(
    ALTER TABLE gifts ADD COLUMN stored INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE promo_uses ADD COLUMN prize_stored INTEGER NOT NULL DEFAULT 0;
)"}};

// Long enough for any window that counts them.
constexpr std::int64_t missesKeptSeconds = 3600;

// Rows are removed once stored, so the count is kept apart: a number is never given twice.
std::int64_t NextNumber(Database& db, UserId player, std::string_view kind) {
    // The insert gives a player's first number of a kind as 1; after that the primary key
    // conflicts and the update counts on, to 2, 3 and so forth. Both ways return a row, so the
    // result is read without a test.
    return db
        .QueryOne("INSERT INTO owed_numbers VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET last = last + 1 RETURNING last",
                  player, kind)
        ->Integer(0);
}

// This is how a player is spelled in `promo_uses.user`, such as "player 7". The `users` passed to
// `UseCode` must hold the same spelling for the player who is owed, or the update that adds her
// number and prize finds no row.
std::string PlayerUser(UserId player) {
    return fmt::format("player {}", player);
}

// The condition becomes part of the SQL text, so it must be a fixed string with a `?` for each
// value; the values go in `args`, in the same order.
template <class... Args>
std::vector<Owed<Gift>> OwedGifts(Database& db, const char* condition, const Args&... args) {
    std::vector<Owed<Gift>> gifts;
    for (const SqlRow& row :
         db.Query(std::string("SELECT good, amount, device, number FROM gifts WHERE ") + condition + " ORDER BY number",
                  args...)) {
        gifts.push_back({{static_cast<CurrencyItemID>(row.Int(0)), row.Int(1), row.Text(2)}, row.Integer(3)});
    }
    return gifts;
}

// Needs a whole row in the table's column order, as `SELECT *` and `RETURNING *` give it. `count`
// is what the row holds after the statement ran: using a code that had 5 uses left gives 4.
PromoCode CodeOf(const SqlRow& row) {
    return {.good = static_cast<CurrencyItemID>(row.Int(1)),
            .extra = row.Text(2),
            .amount = row.Int(3),
            .promocode = row.Text(0),
            .count = row.Int(4)};
}

} // namespace

void Send(Database& db, const Gift& gift) {
    // Player and number stay null, which leaves the gift open to whichever of `Take` and
    // `TakeOwed` comes first for the device.
    db.Execute("INSERT INTO gifts (device, good, amount) VALUES (?, ?, ?)", gift.deviceID, gift.good, gift.amount);
}

std::vector<Gift> Take(Database& db, std::string_view deviceID) {
    std::vector<Gift> gifts;
    // Those that a player's game took are hers.
    for (const SqlRow& row :
         db.Query("SELECT good, amount FROM gifts WHERE device = ? AND player IS NULL ORDER BY id", deviceID)) {
        gifts.push_back({static_cast<CurrencyItemID>(row.Int(0)), row.Int(1), std::string(deviceID)});
    }
    // The condition is that of the query above, so the rows that are owed to a player stay.
    if (!gifts.empty()) db.Execute("DELETE FROM gifts WHERE device = ? AND player IS NULL", deviceID);
    return gifts;
}

std::vector<Owed<Gift>> TakeOwed(Database& db, std::string_view deviceID, UserId player, const StoredMarks& marks) {
    // The marks are applied first, so that gifts already stored are left out of the result. With 1
    // to 3 owed and a highest mark of 2, only 3 comes back, followed by the device's new gifts.
    GiftsStored(db, player, marks.Highest());
    for (const SqlRow& row :
         db.Query("SELECT id FROM gifts WHERE device = ? AND player IS NULL ORDER BY id", deviceID)) {
        // Once the player is set, no later `Take` or `TakeOwed` picks the gift up for somebody
        // else. Going through the rows by id makes the numbers follow the order of sending.
        db.Execute("UPDATE gifts SET player = ?, number = ? WHERE id = ?", player, NextNumber(db, player, "gift"),
                   row.Integer(0));
    }
    // This returns all that is still owed, not just what was claimed now, so a game that never got
    // the last answer gets the same gifts again under the same numbers.
    return OwedGifts(db, "player = ? AND NOT stored", player);
}

void GiftsStored(Database& db, UserId player, std::int64_t highest) {
    // Numbers begin at 1, so a highest of 0 flags nothing. The rows are kept for `GiftsSince`.
    db.Execute("UPDATE gifts SET stored = 1 WHERE player = ? AND number <= ? AND NOT stored", player, highest);
}

std::vector<Owed<Gift>> GiftsSince(Database& db, UserId player, std::int64_t highest) {
    // The `stored` flag is left out on purpose: a save restored with a highest mark of 5 gets 6
    // and up again, under their old numbers.
    return OwedGifts(db, "player = ? AND number > ?", player, highest);
}

void AddCode(Database& db, const PromoCode& code) {
    // Replacing sets the uses left to the new count, whatever was left before. `promo_uses` is not
    // touched, so earlier users are still refused.
    db.Execute("INSERT OR REPLACE INTO promo_codes VALUES (?, ?, ?, ?, ?)", code.promocode, code.good, code.extra,
               code.amount, code.count);
}

bool RemoveCode(Database& db, std::string_view code) {
    // With the uses gone, a code added later under the same name is open to everyone again. The
    // result tells only whether the code itself existed.
    db.Execute("DELETE FROM promo_uses WHERE code = ?", code);
    return db.Execute("DELETE FROM promo_codes WHERE code = ?", code) > 0;
}

bool HasUsed(Database& db, std::string_view code, std::span<const std::string> users) {
    return std::ranges::any_of(users, [&](const std::string& user) {
        return db.QueryOne("SELECT 1 FROM promo_uses WHERE code = ? AND user = ?", code, user).has_value();
    });
}

std::optional<PromoCode> UseCode(Database& db, std::string_view code, std::span<const std::string> users, UserId owedTo,
                                 std::int64_t* number) {
    // This comes before the count is lowered, so a repeated try costs the code nothing.
    if (HasUsed(db, code, users)) return std::nullopt;
    // Test and decrement are one statement, so the count cannot fall below 0. With 1 use left the
    // first caller gets the row with 0, and the next gets none, just as for an unknown code.
    const auto row = db.QueryOne(
        "UPDATE promo_codes SET uses_left = uses_left - 1 WHERE code = ? AND uses_left > 0 RETURNING *", code);
    if (!row) return std::nullopt;
    const PromoCode used = CodeOf(*row);
    // Code and user form the primary key, so `users` must not name anyone twice.
    for (const std::string& user : users) db.Execute("INSERT INTO promo_uses (code, user) VALUES (?, ?)", code, user);
    // Without a player to owe, number and prize stay null, and the prize functions pass over the
    // use.
    if (owedTo != 0) {
        const std::int64_t owed = NextNumber(db, owedTo, "prize");
        // The prize is saved as it was when used, so an `AddCode` that changes the code later does
        // not change what is owed.
        db.Execute("UPDATE promo_uses SET number = ?, prize = ? WHERE code = ? AND user = ?", owed,
                   ToJson(used).Write(), code, PlayerUser(owedTo));
        if (number) *number = owed;
    }
    return used;
}

std::optional<Owed<PromoCode>> OwedPrize(Database& db, std::string_view code, UserId player) {
    const auto row = db.QueryOne(
        "SELECT number, prize FROM promo_uses WHERE code = ? AND user = ? AND prize IS NOT NULL "
        "AND NOT prize_stored",
        code, PlayerUser(player));
    if (!row) return std::nullopt;
    const auto prize = FromJson<PromoCode>(Json::Parse(row->Text(1)));
    // A saved prize that cannot be read back counts as none owed.
    return prize ? std::optional<Owed<PromoCode>>({*prize, row->Integer(0)}) : std::nullopt;
}

void PrizesStored(Database& db, UserId player, const StoredMarks& marks) {
    // Each number is flagged by itself, not everything up to the highest as with gifts: marks for
    // 1 and 3 leave 2 owed.
    for (const std::int64_t number : marks.numbers) {
        db.Execute("UPDATE promo_uses SET prize_stored = 1 WHERE user = ? AND number = ?", PlayerUser(player), number);
    }
}

std::vector<Owed<PromoCode>> PrizesSince(Database& db, UserId player, const StoredMarks& marks) {
    std::vector<Owed<PromoCode>> prizes;
    for (const SqlRow& row : db.Query("SELECT number, prize FROM promo_uses WHERE user = ? AND prize IS NOT NULL "
                                      "ORDER BY number",
                                      PlayerUser(player))) {
        // The marks decide here and `prize_stored` is not asked, so a prize that was stored once
        // returns when a restored save no longer shows it.
        if (marks.Shows(row.Integer(0))) continue;
        if (const auto prize = FromJson<PromoCode>(Json::Parse(row.Text(1))))
            prizes.push_back({*prize, row.Integer(0)});
    }
    return prizes;
}

std::optional<PromoCode> GiveBack(Database& db, std::string_view code, std::span<const std::string> users) {
    // The rows of all users are deleted, but the code gets one use back, because one use counted
    // for all of them. A player and her device make `undone` 2 and raise the count by 1.
    int undone = 0;
    for (const std::string& user : users)
        undone += db.Execute("DELETE FROM promo_uses WHERE code = ? AND user = ?", code, user);
    if (undone == 0) return std::nullopt;
    const auto row = db.QueryOne("UPDATE promo_codes SET uses_left = uses_left + 1 WHERE code = ? RETURNING *", code);
    // When the code has been removed meanwhile, the records are still deleted and the result is
    // none.
    return row ? std::optional(CodeOf(*row)) : std::nullopt;
}

void Miss(Database& db, std::string_view sender, std::int64_t now) {
    // Each miss also clears out the old ones of all senders: at 10000, those from before 6400 go.
    // A window passed to `MissesSince` must therefore be no longer than this.
    db.Execute("DELETE FROM promo_misses WHERE at < ?", now - missesKeptSeconds);
    db.Execute("INSERT INTO promo_misses VALUES (?, ?)", sender, now);
}

int MissesSince(Database& db, std::string_view sender, std::int64_t since) {
    // A count gives a row even when nothing matches, so the result needs no test.
    return db.QueryOne("SELECT count(*) FROM promo_misses WHERE sender = ? AND at >= ?", sender, since)->Int(0);
}

std::vector<PromoCode> Codes(Database& db) {
    std::vector<PromoCode> codes;
    for (const SqlRow& row : db.Query("SELECT * FROM promo_codes ORDER BY code")) codes.push_back(CodeOf(row));
    return codes;
}

} // namespace rz::server::Gifts
