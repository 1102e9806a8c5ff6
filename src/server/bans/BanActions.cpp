/*
 * Tells a caller which bans hold for them and gives the operator commands to set and lift bans.
 * Each command turns its player or device into a subject string through Bans::OfPlayer or
 * Bans::OfDevice, and the shared Impose and Lift work on that string alone, so both kinds take one
 * path.
 */
#include "platform/core/Text.h"
#include "server/bans/Bans.h"
#include "server/core/Call.h"
#include "server/operator/Command.h"

namespace rz::server {
namespace {

constexpr std::int64_t secondsPerHour = 3600;
constexpr std::int64_t mostHours = 100 * 365 * 24;

// Open to those who are logged out, for their device. A player's ban is told to that player only.
Reply GetBan(Call& call) {
    const std::int64_t now = call.Now();
    const Ban ban = Bans::InForce(call.Db(), call.caller, call.Text("DeviceID"), now);
    if (ban.until == 0) return Json::Object{{"unblockAfterTimestamp", 0}};
    // What goes out is the seconds left, so a ban of 2 hours asked about after 30 minutes gives
    // 5400. InForce drops bans that have ended, so the number is above 0 here and differs from the
    // 0 for no ban.
    return Json::Object{{"unblockAfterTimestamp", ban.until - now},
                        {"reason", ban.reason},
                        {"chat", ban.chat},
                        {"trade", ban.trade},
                        {"game", ban.game}};
}

const Register<Endpoint> actions{{"GetBan", Access::Anyone, GetBan}};

std::string Impose(Order& order, const std::string& subject) {
    // 48 hours end at now + 172800. Even mostHours, 876000, adds only 3153600000 seconds, which
    // needs the 64 bits used here.
    Ban ban{order.Now() + order.Integer(1, 1, mostHours) * secondsPerHour, order.Text(2)};
    const std::string blocks = order.Text(3).empty() ? "game,chat,trade" : order.Text(3);
    for (const std::string_view block : Text::Split(blocks, ',')) {
        bool* flag = block == "game"    ? &ban.game
                     : block == "chat"  ? &ban.chat
                     : block == "trade" ? &ban.trade
                                        : nullptr;
        // Thrown before anything is stored, so one unknown word in the list leaves an earlier ban
        // as it was.
        if (!flag) throw Error("\"{}\" is not game, chat or trade", block);
        *flag = true;
    }
    Bans::Impose(order.Db(), subject, ban);
    return fmt::format("Banned {} from {}", subject, blocks);
}

std::string Lift(Order& order, const std::string& subject) {
    if (!Bans::Lift(order.Db(), subject)) throw Error("There is no ban on {}", subject);
    return fmt::format("Lifted the ban on {}", subject);
}

const Register<Command> commands{
    {"ban", "PLAYER HOURS REASON [FROM]", "Bans a player; FROM is some of game,chat,trade, or all three",
     [](Order& order) { return Impose(order, Bans::OfPlayer(order.Player(0))); }},
    {"ban-device", "DEVICE HOURS REASON [FROM]", "Bans a device, whoever plays on it",
     [](Order& order) { return Impose(order, Bans::OfDevice(order.Text(0))); }},
    {"unban", "PLAYER", "Lifts a player's ban",
     [](Order& order) { return Lift(order, Bans::OfPlayer(order.Player(0))); }},
    {"unban-device", "DEVICE", "Lifts a device's ban",
     [](Order& order) { return Lift(order, Bans::OfDevice(order.Text(0))); }},
};

} // namespace
} // namespace rz::server
