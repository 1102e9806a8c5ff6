/*
 * Keeps players, login tokens and reported devices in SQL tables. The functions share no state but
 * the Database they are given, and none of them commits. A token is handed out once and stored as
 * a hash, so finding or revoking it means hashing it again. Inserts into the tokens and device
 * tables are followed by a delete that trims them to their limits.
 */
#include "server/accounts/Accounts.h"

#include "platform/core/Text.h"
#include "server/accounts/Secrets.h"
#include "server/core/Migration.h"

namespace rz::server::Accounts {
namespace {

constexpr std::string_view idPrefix = "Player";
// The oldest give way, so that nobody can fill the tables.
constexpr int loginsPerPlayer = 16;
constexpr int devicesPerPlayer = 16;
// Anyone may report a guest's device; the oldest make room.
constexpr int guestDevices = 10000;

// The row in sqlite_sequence makes the first player's id 1001, as AUTOINCREMENT goes on from the
// number recorded there. UNIQUE lets any number of players have a NULL nick. NOCASE folds only the
// ASCII letters.
const Register<Migration> schema{{10, R"(
    CREATE TABLE players (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        nick TEXT UNIQUE COLLATE NOCASE,
        avatar TEXT,
        club TEXT COLLATE NOCASE);
    INSERT INTO sqlite_sequence VALUES ('players', 1000);
    CREATE TABLE tokens (hash TEXT NOT NULL UNIQUE, player INTEGER NOT NULL REFERENCES players);
    CREATE INDEX tokens_of_player ON tokens (player);
    CREATE TABLE devices (
        player INTEGER NOT NULL REFERENCES players,
        device TEXT NOT NULL,
        gold INTEGER,
        seen_at INTEGER NOT NULL,
        PRIMARY KEY (player, device));
)"},
                                 {11, R"(
    CREATE TABLE guest_devices (device TEXT PRIMARY KEY, gold INTEGER, seen_at INTEGER NOT NULL);
    CREATE INDEX guest_devices_by_time ON guest_devices (seen_at);
)"}};

// Reads the columns by position, so the SELECTs in FindWhere and All must both keep this order.
Profile ProfileOf(const SqlRow& row) {
    return {row.Integer(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4)};
}

// The condition becomes part of the SQL text, so pass only literals from the code; the value is
// bound to its placeholder.
std::optional<Profile> FindWhere(Database& db, const char* condition, const auto& value) {
    const auto row =
        db.QueryOne(std::string("SELECT id, name, nick, avatar, club FROM players WHERE ") + condition, value);
    return row ? std::optional(ProfileOf(*row)) : std::nullopt;
}

} // namespace

std::string PlayerID(UserId id) {
    return fmt::format("{}{}", idPrefix, id);
}

// "Player1001" and "1001" both give 1001. The prefix must match in case.
std::optional<UserId> ParsePlayerID(std::string_view text) {
    if (text.starts_with(idPrefix)) text.remove_prefix(idPrefix.size());
    return Text::ToNumber<UserId>(text);
}

std::optional<Profile> Find(Database& db, UserId id) {
    return FindWhere(db, "id = ?", id);
}

std::optional<Profile> FindByName(Database& db, std::string_view name) {
    return FindWhere(db, "name = ?", name);
}

std::optional<Profile> FindByNick(Database& db, std::string_view nick) {
    return FindWhere(db, "nick = ?", nick);
}

std::vector<Profile> All(Database& db) {
    std::vector<Profile> profiles;
    for (const SqlRow& row : db.Query("SELECT id, name, nick, avatar, club FROM players ORDER BY id")) {
        profiles.push_back(ProfileOf(row));
    }
    return profiles;
}

std::optional<UserId> Create(Database& db, std::string_view name, std::string_view passwordHash, std::int64_t now) {
    // Looked up first, so that a taken name gives an empty result and not a broken UNIQUE
    // constraint. Case does not count: "anna" finds "Anna".
    if (FindByName(db, name)) return {};
    // Somebody else may already use this name as a nickname; the account is then made with a NULL
    // nick.
    const auto nick = FindByNick(db, name) ? std::nullopt : std::optional(name);
    db.Execute("INSERT INTO players (name, password_hash, created_at, nick) VALUES (?, ?, ?, ?)", name, passwordHash,
               now, nick);
    // Must follow the insert directly, as another one on this connection would change the answer.
    return db.LastInsertId();
}

// The id must exist: value() throws when there is no row.
std::string PasswordHash(Database& db, UserId id) {
    return db.QueryOne("SELECT password_hash FROM players WHERE id = ?", id).value().Text(0);
}

void SetPasswordHash(Database& db, UserId id, std::string_view passwordHash) {
    db.Execute("UPDATE players SET password_hash = ? WHERE id = ?", passwordHash, id);
    db.Execute("DELETE FROM tokens WHERE player = ?", id);
}

// Returns the token itself, which cannot be had from the table later.
std::string IssueToken(Database& db, UserId id) {
    const std::string token = Secrets::NewToken();
    db.Execute("INSERT INTO tokens VALUES (?, ?)", Secrets::HashToken(token), id);
    // OFFSET skips the newest 16 rows and LIMIT -1 takes all the rest, so a 17th login ends the
    // player's oldest one. A new rowid is higher than those present, which makes it an order of
    // age.
    db.Execute(
        "DELETE FROM tokens WHERE rowid IN "
        "(SELECT rowid FROM tokens WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        id, loginsPerPlayer);
    return token;
}

std::optional<UserId> HolderOf(Database& db, std::string_view token) {
    const auto row = db.QueryOne("SELECT player FROM tokens WHERE hash = ?", Secrets::HashToken(token));
    return row ? std::optional(row->Integer(0)) : std::nullopt;
}

// A token that is not in the table deletes nothing and raises no error.
void RevokeToken(Database& db, std::string_view token) {
    db.Execute("DELETE FROM tokens WHERE hash = ?", Secrets::HashToken(token));
}

void NoteDevice(Database& db, UserId id, const Device& device, std::int64_t now) {
    // One row for each player and device. A report without gold keeps the old amount and renews
    // only the time: after 500, a NULL leaves 500, while a 0 is stored as 0.
    db.Execute(
        "INSERT INTO devices VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET gold = coalesce(excluded.gold, gold), seen_at = excluded.seen_at",
        id, device.id, device.gold, now);
    // Keeps the 16 devices seen last. The rowid settles ties between reports of the same time.
    db.Execute(
        "DELETE FROM devices WHERE rowid IN "
        "(SELECT rowid FROM devices WHERE player = ? ORDER BY seen_at DESC, rowid DESC LIMIT -1 OFFSET ?)",
        id, devicesPerPlayer);
}

// Works as NoteDevice does, but the limit is for the whole table: a new device beyond 10000 pushes
// out the one unseen for longest.
void NoteGuestDevice(Database& db, const Device& device, std::int64_t now) {
    db.Execute(
        "INSERT INTO guest_devices VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET gold = coalesce(excluded.gold, gold), seen_at = excluded.seen_at",
        device.id, device.gold, now);
    db.Execute(
        "DELETE FROM guest_devices WHERE rowid IN "
        "(SELECT rowid FROM guest_devices ORDER BY seen_at DESC, rowid DESC LIMIT -1 OFFSET ?)",
        guestDevices);
}

std::vector<Device> GuestDevices(Database& db) {
    std::vector<Device> devices;
    for (const SqlRow& row : db.Query("SELECT device, gold FROM guest_devices ORDER BY seen_at DESC, rowid DESC")) {
        // NULL is tested for explicitly, so that gold never reported does not turn into a number.
        devices.push_back({row.Text(0), row.IsNull(1) ? std::nullopt : std::optional(row.Integer(1))});
    }
    return devices;
}

std::vector<Device> Devices(Database& db, UserId id) {
    std::vector<Device> devices;
    for (const SqlRow& row : db.Query("SELECT device, gold FROM devices WHERE player = ? ORDER BY seen_at DESC", id)) {
        devices.push_back({row.Text(0), row.IsNull(1) ? std::nullopt : std::optional(row.Integer(1))});
    }
    return devices;
}

} // namespace rz::server::Accounts
