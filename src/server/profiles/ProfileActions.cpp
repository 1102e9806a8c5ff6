/*
 * Answers the game's requests about players' profiles: looking one up, searching, suggesting
 * others, and changing the caller's nickname and avatar. The handlers that change something check
 * the body and throw a Refusal before they write, and leave the tables to Profiles. The
 * moderator's mark is a switch that an operator's command sets and CheckTools reads. Handlers
 * become reachable through the registrations at the end.
 */
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/core/Switches.h"
#include "server/operator/Command.h"
#include "server/profiles/Names.h"
#include "server/profiles/Profiles.h"

namespace rz::server {
namespace {

constexpr ConfigKey<int> NickWaitHours{"profiles.nickWaitHours", 24};
constexpr int secondsPerHour = 3600;
constexpr int suggestedPlayers = 5;

Json PublicProfile(const Profile& profile) {
    return Json::Object{{"PlayerID", Accounts::PlayerID(profile.id)},
                        {"Avatar", profile.avatar},
                        {"Nick", profile.nick},
                        {"Club", profile.club}};
}

// The key says "Nickname", but holds an id.
Reply GetSocialProfile(Call& call) {
    return PublicProfile(Names::NamedPlayer(call, "Nickname"));
}

Reply GetSocialProfileByNick(Call& call) {
    const auto profile = Accounts::FindByNick(call.Db(), call.Text("Nick"));
    if (!profile) throw Refusal(404, "No such player");
    return PublicProfile(*profile);
}

Reply SearchNick(Call& call) {
    Json::Array page;
    for (const Profile& found :
         Profiles::Search(call.Db(), call.Player(), call.Text("Nick"), call.Integer("indexFrom"))) {
        page.push_back(Json::Object{{"Nick", found.nick}, {"Avatar", found.avatar}});
    }
    return page;
}

Reply GetRandomUsers(Call& call) {
    Json::Array users;
    for (const Profile& found : Profiles::Random(call.Db(), call.Player(), suggestedPlayers)) {
        users.push_back(Json::Object{{"Username", found.nick}, {"FacebookID", std::to_string(found.id)}});
    }
    return users;
}

// Rounded up; 0 when the player may change it now.
std::int64_t HoursToNickChange(Call& call) {
    const auto last = Profiles::LastNickChange(call.Db(), call.Player());
    if (!last) return 0;
    // Whole hours passed are rounded down, so the rest is rounded up: 5400 seconds after a change
    // count as 1 hour, and 24 - 1 leaves 23 though 22.5 remain. Past the wait the difference is
    // negative and becomes 0.
    return std::max<std::int64_t>(0, call.site.config.Get(NickWaitHours) - (call.Now() - *last) / secondsPerHour);
}

Reply CheckLastChangeNicknameDate(Call& call) {
    const std::int64_t hours = HoursToNickChange(call);
    if (hours == 0) return Json::Object{{"canChange", true}};
    // With "hours" the game says it in the player's language.
    return Json::Object{{"canChange", false},
                        {"message", fmt::format("You can change your nickname again in {} h.", hours)},
                        {"hours", hours}};
}

// Shared by the check and the change, so both refuse alike. The caller's own nickname passes as
// free.
std::string FreeNick(Call& call) {
    std::string nick = Names::Proposed(call, "Nick");
    const auto holder = Accounts::FindByNick(call.Db(), nick);
    if (holder && holder->id != call.Player()) throw Refusal(409, "That nickname is taken");
    return nick;
}

Reply CheckPlayerNick(Call& call) {
    return Json::Object{{"Nick", FreeNick(call)}};
}

Reply ChangePlayerNick(Call& call) {
    const std::string nick = FreeNick(call);
    // The name is judged first, so a taken one gets 409 even during the wait. Nothing is written
    // until both checks have passed.
    if (HoursToNickChange(call) > 0) throw Refusal(429, "The nickname was changed too recently");
    Profiles::SetNick(call.Db(), call.Player(), nick, call.Now());
    return Json::Object{{"Nick", nick}};
}

Reply ChangeAvatar(Call& call) {
    const std::string avatar = call.Text("Avatar");
    // The text becomes part of a path, so it has to be a plain name before the file system is
    // asked; the || keeps that order.
    if (!Text::IsPlainName(avatar) ||
        !std::filesystem::exists(call.site.contentFolder / "resources/Avatars" / (avatar + ".png"))) {
        throw Refusal(400, "No such avatar");
    }
    Profiles::SetAvatar(call.Db(), call.Player(), avatar);
    return Json::Object{{"Avatar", avatar}};
}

// One key for each player, such as "moderator 17"; the command and CheckTools must build it alike.
std::string ModeratorSwitch(UserId player) {
    return fmt::format("moderator {}", player);
}

// The game looks only at whether the key is there.
Reply CheckTools(Call& call) {
    if (Switches::Get(call.Db(), ModeratorSwitch(call.Player())) != "on") return Json::Object{};
    return Json::Object{{"Tools", true}};
}

std::string SwitchModerator(Order& order) {
    // Both arguments are read before Set runs, so one that does not fit throws with the mark
    // unchanged.
    const std::string state = order.OnOff(1) ? "on" : "off";
    Switches::Set(order.Db(), ModeratorSwitch(order.Player(0)), state);
    return "The moderator's mark is " + state;
}

// The first two names share one handler, which reads the id from "Nickname" for both.
const Register<Endpoint> actions{
    {"GetSocialProfile", Access::Player, GetSocialProfile},
    {"GetSocialDataByID", Access::Player, GetSocialProfile},
    {"GetSocialProfileByNick", Access::Player, GetSocialProfileByNick},
    {"SearchNick", Access::Player, SearchNick},
    {"UserData/GetRandomUsers", Access::Player, GetRandomUsers},
    {"CheckLastChangeNicknameDate", Access::Player, CheckLastChangeNicknameDate},
    {"CheckPlayerNick", Access::Player, CheckPlayerNick},
    {"ChangePlayerNick", Access::Player, ChangePlayerNick},
    {"ChangeAvatar", Access::Player, ChangeAvatar},
    {"CheckTools", Access::Player, CheckTools},
};
const Register<Command> commands{{"moderator", "PLAYER on|off", "Marks a player as a moderator", SwitchModerator}};

} // namespace
} // namespace rz::server
