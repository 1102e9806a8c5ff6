/*
 * Offers the accounts to the game as endpoints and to the operator as commands. Both kinds are
 * registered by static objects, work through the functions in Accounts and keep no state here.
 * Endpoints answer a Call with JSON or a bare acknowledgement, and commands answer an Order with
 * text.
 */
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Secrets.h"
#include "server/core/Call.h"
#include "server/operator/Command.h"

namespace rz::server {
namespace {

// The game sends this "Nickname" back wherever it means the player's id.
Reply FbLogin(Call& call) {
    call.Body();
    return Json::Object{{"Nickname", Accounts::PlayerID(call.Player())}};
}

Reply GetNickAndClub(Call& call) {
    const Profile profile = Accounts::Find(call.Db(), call.Player()).value();
    return Json::Object{{"Nick", profile.nick}, {"Avatar", profile.avatar}, {"Club", profile.club}};
}

// With a caller the report goes to that player's devices, and without one to the guests' table.
Reply NoteDevice(Call& call, const Device& device) {
    if (!Text::IsPlainName(device.id)) throw Refusal(400, "That is no device's id");
    if (call.caller) {
        Accounts::NoteDevice(call.Db(), *call.caller, device, call.Now());
    } else {
        Accounts::NoteGuestDevice(call.Db(), device, call.Now());
    }
    return Done();
}

Reply RegisterDevice(Call& call) {
    // Gold is left unset, and the tables then keep the amount reported before.
    return NoteDevice(call, {call.Text("DeviceID")});
}

Reply DeviceIDSendGoldData(Call& call) {
    return NoteDevice(call, {call.Text("deviceID"), call.Integer("gold")});
}

const Register<Endpoint> actions{
    {"FbLogin", Access::Player, FbLogin},
    {"GetNickAndClub", Access::Player, GetNickAndClub},
    {"RegisterDevice", Access::Player, RegisterDevice},
    // A guest's game reports its gold too.
    {"DeviceIDSendGoldData", Access::Anyone, DeviceIDSendGoldData},
};

// Tab-separated, with a heading and no newline at the end, since Operate adds one.
std::string ListPlayers(Order& order) {
    std::string lines = "id\tname\tnickname\tclub";
    for (const Profile& profile : Accounts::All(order.Db())) {
        lines += fmt::format("\n{}\t{}\t{}\t{}", profile.id, profile.name, profile.nick, profile.club);
    }
    return lines;
}

std::string ListDevices(Order& order) {
    std::string lines = "device\tgold";
    const auto devices =
        order.Text(0).empty() ? Accounts::GuestDevices(order.Db()) : Accounts::Devices(order.Db(), order.Player(0));
    for (const Device& device : devices) {
        // A device that never reported gold shows a blank, which keeps it apart from one that
        // reported 0.
        lines += fmt::format("\n{}\t{}", device.id, device.gold ? std::to_string(*device.gold) : "");
    }
    return lines;
}

std::string ResetPassword(Order& order) {
    // The token is hexadecimal text, cut to twice the shortest password that a login accepts.
    const std::string password = Secrets::NewToken().substr(0, 2 * Protocol::MinPasswordLength);
    const std::string hash = Secrets::HashPassword(password);
    // This deletes the player's tokens too. A login under way with the old password also fails,
    // because LogIn compares the stored hash again before it issues a token.
    Accounts::SetPasswordHash(order.Db(), order.Player(0), hash);
    // The only time the password can be read: the table holds just its hash.
    return password;
}

const Register<Command> commands{
    {"players", "", "Lists the accounts", ListPlayers},
    {"devices", "[PLAYER]", "Lists a player's devices, or without one the guests', with the gold each last reported",
     ListDevices},
    {"reset-password", "PLAYER", "Prints a new password and logs the player out everywhere", ResetPassword},
};

} // namespace
} // namespace rz::server
