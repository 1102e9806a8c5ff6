/*
 * Answers one endpoint with a recording and its owner's name, taken from the saves and the
 * accounts.
 */
#include "server/accounts/Accounts.h"
#include "server/core/Call.h"
#include "server/saves/Saves.h"

namespace rz::server {
namespace {

// Another player's last duel, with the car that it was hopped in.
Reply FixGetOpponent(Call& call) {
    const std::string model = call.Text("CarID");
    const auto recording = Saves::AnyRecording(call.Db(), call.Player(), model == "Random" ? "" : model);
    if (!recording) throw Refusal(404, "Nobody else has recorded a duel");
    // A recording whose player has no profile throws here, as value() does on an empty optional.
    const Profile player = Accounts::Find(call.Db(), recording->player).value();
    // The stored texts are parsed so that they nest in the reply as JSON, not as quoted strings.
    return Json::Object{{"fbid", std::to_string(player.id)},
                        {"Username", player.nick.empty() ? player.name : player.nick},
                        {"lastHoppingData", Json::Parse(recording->lastHopping)},
                        {"GarageCarData", Json::Parse(recording->carRecord)}};
}

const Register<Endpoint> actions{{"Hopping/FixGetOpponent", Access::Player, FixGetOpponent}};

} // namespace
} // namespace rz::server
