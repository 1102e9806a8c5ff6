/*
 * Writes and reads the nickname, the avatar and the time of the last nickname change, and turns
 * rows into partly filled profiles. SetNick's second statement is what LastNickChange reads later.
 */
#include "server/profiles/Profiles.h"

#include "server/core/Migration.h"
#include "server/profiles/Names.h"

namespace rz::server::Profiles {
namespace {

const Register<Migration> schema{{60, R"(
    CREATE TABLE nick_changes (player INTEGER PRIMARY KEY REFERENCES players, changed_at INTEGER NOT NULL);
)"}};

// Rows must come as id, nick, avatar, in that order; the other fields keep their defaults.
std::vector<Profile> ProfilesOf(const std::vector<SqlRow>& rows) {
    std::vector<Profile> profiles;
    profiles.reserve(rows.size());
    for (const SqlRow& row : rows)
        profiles.push_back({.id = row.Integer(0), .nick = row.Text(1), .avatar = row.Text(2)});
    return profiles;
}

} // namespace

void SetNick(Database& db, UserId player, std::string_view nick, std::int64_t now) {
    db.Execute("UPDATE players SET nick = ? WHERE id = ?", nick, player);
    db.Execute("INSERT OR REPLACE INTO nick_changes VALUES (?, ?)", player, now);
}

std::optional<std::int64_t> LastNickChange(Database& db, UserId player) {
    const auto row = db.QueryOne("SELECT changed_at FROM nick_changes WHERE player = ?", player);
    return row ? std::optional(row->Integer(0)) : std::nullopt;
}

void SetAvatar(Database& db, UserId player, std::string_view avatar) {
    db.Execute("UPDATE players SET avatar = ? WHERE id = ?", avatar, player);
}

std::vector<Profile> Search(Database& db, UserId asker, std::string_view text, std::int64_t from) {
    // The asker's id is the Listing's skipped row, so that the asker is not among the results.
    return ProfilesOf(Names::Search(db, {"id, nick, avatar", "players", "nick", asker}, text, from));
}

std::vector<Profile> Random(Database& db, UserId asker, int count) {
    // With ids from 10 to 19 this is 10 plus 0 to 9. The remainder is taken before abs because
    // SQLite's abs fails on the smallest integer.
    const UserId start = db.QueryOne(
                               "SELECT first + abs(random() % (last - first + 1)) FROM (SELECT "
                               "(SELECT min(id) FROM players) AS first, (SELECT max(id) FROM players) AS last)")
                             ->Integer(0);
    // The second half wraps round to the ids below the start: from 17, five players may be 17, 18,
    // 19, 10 and 11. The LIMIT covers both halves, and players without a nickname are left out.
    return ProfilesOf(
        db.Query("SELECT id, nick, avatar FROM players WHERE id >= ?1 AND id <> ?2 AND nick NOT NULL UNION ALL "
                 "SELECT id, nick, avatar FROM players WHERE id < ?1 AND id <> ?2 AND nick NOT NULL LIMIT ?3",
                 start, asker, count));
}

} // namespace rz::server::Profiles
