#include <algorithm>

#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Secrets.h"
#include "server/core/Call.h"

// The social network: logins, the profile and its picture.
namespace rz::server {
namespace {

// A name that nobody has makes an account. Each address is paced, and the hash is made on the hashers' threads with
// nothing of the database held, so that guesses from many addresses make nobody else wait.
Reply LogIn(Call& call) {
    const std::string name = call.Text("name");
    const std::string password = call.Text("password", Protocol::MaxPasswordLength);
    if (!Protocol::IsValidName(name)) throw Refusal(400, "A name is 3 to 24 letters, digits, dots and underscores");
    if (password.size() < Protocol::MinPasswordLength) throw Refusal(400, "The password is too short");
    const std::string& address = call.request.address;
    const AddressRate::Turn turn = call.site.logIns.Take(address, call.Now());
    if (turn.wait) throw Refusal(429, "Too many log-ins from your address: try again later", turn.wait);

    const std::optional<Profile> known = Accounts::FindByName(call.Db(), name);
    std::string hash = known ? Accounts::PasswordHash(call.Db(), known->id) : "";
    call.Commit();
    if (!known) {
        if (const int wait = call.site.newAccounts.Take(address, call.Now()).wait)
            throw Refusal(429, "Too many new accounts from your address: try again later", wait);
    }
    bool matches = true;
    const bool hashed = call.site.hashers.Run(address, turn.left, [&] {
        if (!known) {
            hash = Secrets::HashPassword(password);
        } else {
            matches = Secrets::PasswordMatches(password, hash);
        }
    });
    // Still counted against the address's pace: a crowd that asks again at once drains it, and so gives way.
    if (!hashed) throw Refusal(503, "The server is busy: try again", call.site.config.Get(Limits::HashRetrySeconds));
    if (!matches) throw Refusal(401, "Wrong password");
    const std::optional<UserId> id = known ? known->id : Accounts::Create(call.Db(), name, hash, call.Now());
    // Someone took the name, or the operator changed the password, while the hash was made.
    if (!id || Accounts::PasswordHash(call.Db(), *id) != hash) throw Refusal(401, "Wrong password");
    return Json::Object{{"id", std::to_string(*id)}, {"token", Accounts::IssueToken(call.Db(), *id)}};
}

Reply LogOut(Call& call) {
    Accounts::RevokeToken(call.Db(), call.request.Header(Protocol::TokenHeader));
    return Done();
}

Reply Me(Call& call) {
    const Profile profile = Accounts::Find(call.Db(), call.Player()).value();
    return Json::Object{
        {"id", std::to_string(profile.id)}, {"name", profile.name}, {"first_name", profile.name}, {"last_name", ""}};
}

// The player's avatar, or until one is chosen, one that the id picks.
Reply Picture(Call& call) {
    const auto id = Text::ToNumber<UserId>(call.wildcard);
    const auto profile = id ? Accounts::Find(call.Db(), *id) : std::nullopt;
    if (!profile) throw Refusal(404, "No such player");
    call.Commit();

    std::vector<Path> pictures;
    std::error_code missing;
    for (const Path& file :
         std::filesystem::directory_iterator(call.site.contentFolder / "resources/Avatars", missing)) {
        if (file.extension() == ".png") pictures.push_back(file);
    }
    if (pictures.empty()) throw Refusal(404, "No pictures");
    std::ranges::sort(pictures);
    const auto chosen = std::ranges::find(pictures, Path(profile->avatar), &Path::stem);
    return Reply::File(chosen != pictures.end() ? *chosen : pictures[*id % pictures.size()], "image/png");
}

const Register<Endpoint> endpoints{
    {"/social/login", Access::Anyone, LogIn},
    {"/social/logout", Access::Player, LogOut},
    {"/social/me", Access::Player, Me},
    {"/social/*/picture", Access::Anyone, Picture},
};

} // namespace
} // namespace rz::server
