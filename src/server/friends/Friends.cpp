/*
 * Stores friendships, open requests and feeds. A friendship is two mirrored rows, which Make and
 * Separate write and delete together, so Of and Are need to look in one direction only. A request
 * is a single row from sender to receiver. Rowids give the order of lists and feeds.
 */
#include "server/friends/Friends.h"

#include "server/core/Migration.h"

namespace rz::server::Friends {
namespace {

constexpr int postsPerPlayer = 10;

// The key of `friend_requests` begins with the sender, so finding requests by receiver needs an
// index of its own.
const Register<Migration> schema{{70, R"(
    CREATE TABLE friends (
        player INTEGER NOT NULL REFERENCES players,
        friend INTEGER NOT NULL REFERENCES players,
        PRIMARY KEY (player, friend));
    CREATE TABLE friend_requests (
        sender INTEGER NOT NULL REFERENCES players,
        receiver INTEGER NOT NULL REFERENCES players,
        PRIMARY KEY (sender, receiver));
    CREATE INDEX friend_requests_to ON friend_requests (receiver);
    CREATE TABLE posts (player INTEGER NOT NULL REFERENCES players, post TEXT NOT NULL);
    CREATE INDEX posts_of_player ON posts (player);
)"}};

// The SQL must take the player as its one parameter and give an id as its first column.
std::vector<UserId> Ids(Database& db, const char* sql, UserId player) {
    std::vector<UserId> ids;
    for (const SqlRow& row : db.Query(sql, player)) ids.push_back(row.Integer(0));
    return ids;
}

} // namespace

std::vector<UserId> Of(Database& db, UserId player) {
    return Ids(db, "SELECT friend FROM friends WHERE player = ? ORDER BY rowid", player);
}

bool Are(Database& db, UserId one, UserId other) {
    return db.QueryOne("SELECT 1 FROM friends WHERE player = ? AND friend = ?", one, other).has_value();
}

void Make(Database& db, UserId one, UserId other) {
    // For 7 and 9 this adds (7, 9) and (9, 7); a row that is there already is skipped.
    db.Execute("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", one, other);
}

void Separate(Database& db, UserId one, UserId other) {
    db.Execute("DELETE FROM friends WHERE (player = ?1 AND friend = ?2) OR (player = ?2 AND friend = ?1)", one, other);
}

void Request(Database& db, UserId sender, UserId receiver) {
    db.Execute("INSERT OR IGNORE INTO friend_requests VALUES (?, ?)", sender, receiver);
}

bool RemoveRequest(Database& db, UserId sender, UserId receiver) {
    // One statement both tests and removes: the count of deleted rows is 1 or 0, as the pair is
    // the key.
    return db.Execute("DELETE FROM friend_requests WHERE sender = ? AND receiver = ?", sender, receiver) > 0;
}

std::vector<UserId> AskedBy(Database& db, UserId sender) {
    return Ids(db, "SELECT receiver FROM friend_requests WHERE sender = ? ORDER BY rowid", sender);
}

std::vector<UserId> Asking(Database& db, UserId receiver) {
    // Gives the 200 oldest. Senders are limited in what they send, but many may ask the same
    // player.
    return Ids(db, "SELECT sender FROM friend_requests WHERE receiver = ? ORDER BY rowid LIMIT 200", receiver);
}

void Post(Database& db, UserId player, std::string_view post) {
    db.Execute("INSERT INTO posts VALUES (?, ?)", player, post);
    // Skips the player's 10 newest posts and deletes the rest, so an eleventh pushes out the
    // oldest. SQLite takes OFFSET only after a LIMIT, and -1 means no limit.
    db.Execute(
        "DELETE FROM posts WHERE rowid IN "
        "(SELECT rowid FROM posts WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        player, postsPerPlayer);
}

std::vector<std::string> Feed(Database& db, UserId player) {
    std::vector<std::string> posts;
    for (const SqlRow& row : db.Query("SELECT post FROM posts WHERE player = ? ORDER BY rowid DESC", player)) {
        posts.push_back(row.Text(0));
    }
    return posts;
}

} // namespace rz::server::Friends
