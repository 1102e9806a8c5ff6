/*
 * Keeps one row for each banned subject, and the subject string is the key that ties the functions
 * together. Impose and Lift write by that key, while InForce looks up a caller's player and device
 * at once and merges what it finds.
 */
#include "server/bans/Bans.h"

#include "server/core/Migration.h"

namespace rz::server::Bans {
namespace {

const Register<Migration> schema{{20, R"(
    CREATE TABLE bans (
        subject TEXT PRIMARY KEY,
        until INTEGER NOT NULL,
        reason TEXT NOT NULL,
        game INTEGER NOT NULL,
        chat INTEGER NOT NULL,
        trade INTEGER NOT NULL);
)"}};

} // namespace

// The prefix keeps a player and a device with the same digits apart: "player 7" is not "device 7".
std::string OfPlayer(UserId id) {
    return fmt::format("player {}", id);
}

std::string OfDevice(std::string_view device) {
    return fmt::format("device {}", device);
}

// Replaces the whole row: a new ban from chat drops an earlier one from the game.
void Impose(Database& db, std::string_view subject, const Ban& ban) {
    db.Execute("INSERT OR REPLACE INTO bans VALUES (?, ?, ?, ?, ?, ?)", subject, ban.until, ban.reason, ban.game,
               ban.chat, ban.trade);
}

bool Lift(Database& db, std::string_view subject) {
    return db.Execute("DELETE FROM bans WHERE subject = ?", subject) > 0;
}

Ban InForce(Database& db, std::optional<UserId> player, std::string_view device, std::int64_t now) {
    Ban ban;
    for (const SqlRow& row : db.Query(
             "SELECT until, reason, game, chat, trade FROM bans WHERE subject IN (?, ?) AND until > ? ORDER BY until",
             player ? OfPlayer(*player) : "", OfDevice(device), now)) {
        // Rows come by rising end, so the last sets end and reason while the blocks add up: chat
        // until 100 and game until 200 give both until 200.
        ban = {row.Integer(0), row.Text(1), ban.game || row.Int(2), ban.chat || row.Int(3), ban.trade || row.Int(4)};
    }
    return ban;
}

} // namespace rz::server::Bans
