/*
 * Answers the game's requests about friends, friend requests and feeds, and the social network's
 * paths for the same friendships. Handlers that name another player get the id from Other, then
 * read or change the tables through Friends. A request is a pair of sender and receiver, so the
 * order of the arguments to RemoveRequest decides whose request is taken away. Accepting takes two
 * steps, removing the request and making the friendship, which share the call's transaction.
 */
#include "server/friends/Friends.h"
#include "server/profiles/Names.h"
#include "server/saves/Saves.h"

namespace rz::server {
namespace {

// Friends and open requests together.
constexpr size_t maxContacts = 200;
constexpr size_t maxPostField = 1024;

// Refuses the caller's own id, so that nobody can ask or befriend themselves through the handlers
// below.
UserId Other(Call& call) {
    const UserId other = Names::NamedPlayer(call, "OtherPlayerID").id;
    if (other == call.Player()) throw Refusal(400, "That is yourself");
    return other;
}

// Counts the caller's friends and the requests they have sent, not those they have received. With
// 150 friends and 49 requests there is room for one more; with 50 requests there is none.
void RequireRoom(Call& call) {
    if (Friends::Of(call.Db(), call.Player()).size() + Friends::AskedBy(call.Db(), call.Player()).size() >=
        maxContacts) {
        throw Refusal(429, "Too many friends and requests");
    }
}

Reply GetGameFriends(Call& call) {
    return Names::PlayerIDs(Friends::Of(call.Db(), call.Player()));
}

Reply GetFriendRequests(Call& call) {
    return Json::Object{{"IncomingFriendRequests", Names::PlayerIDs(Friends::Asking(call.Db(), call.Player()))},
                        {"OutgoingFriendRequests", Names::PlayerIDs(Friends::AskedBy(call.Db(), call.Player()))}};
}

// Two who ask each other are friends at once.
Reply SendFriendRequest(Call& call) {
    const UserId other = Other(call);
    if (Friends::Are(call.Db(), call.Player(), other)) throw Refusal(409, "You are friends already");
    RequireRoom(call);
    // The other player is the sender here: removing their request also tells whether there was
    // one. Since a request is stored only when the opposite one is absent, two players do not have
    // requests open both ways.
    if (Friends::RemoveRequest(call.Db(), other, call.Player())) {
        Friends::Make(call.Db(), call.Player(), other);
    } else {
        Friends::Request(call.Db(), call.Player(), other);
    }
    return Done();
}

Reply ConfirmFriendRequest(Call& call) {
    const UserId other = Other(call);
    // The request is removed before the check for room. If that check refuses, the removal is
    // undone with the rest of the call, and the request stays open.
    if (!Friends::RemoveRequest(call.Db(), other, call.Player())) throw Refusal(403, "That player has not asked you");
    RequireRoom(call);
    Friends::Make(call.Db(), call.Player(), other);
    return Done();
}

Reply DeclineRequest(Call& call) {
    // Here the other player is the sender, and in WithdrawRequest the caller is. Both ignore
    // whether a request existed, so repeating them does no harm.
    Friends::RemoveRequest(call.Db(), Other(call), call.Player());
    return Done();
}

Reply WithdrawRequest(Call& call) {
    Friends::RemoveRequest(call.Db(), call.Player(), Other(call));
    return Done();
}

Reply RemoveFriend(Call& call) {
    Friends::Separate(call.Db(), call.Player(), Other(call));
    return Done();
}

// The social network has no friendships but the game's.
Reply NetworkFriends(Call& call) {
    Json::Array friends;
    for (const UserId id : Friends::Of(call.Db(), call.Player())) {
        friends.push_back(
            Json::Object{{"id", std::to_string(id)}, {"name", Accounts::Find(call.Db(), id).value().name}});
    }
    return Json::Object{{"data", friends}};
}

// Only friends who have never saved a game are asked; the invitation is posted to the asker's feed, which friends read.
Reply InviteFriends(Call& call) {
    if (call.Text("filters") != "app_non_users") throw Refusal(400, "Only friends who do not play can be invited");
    const std::string message = call.Text("message", maxPostField);
    Json::Array invited;
    for (const UserId id : Friends::Of(call.Db(), call.Player())) {
        if (Saves::GameVersion(call.Db(), id).empty()) invited.push_back(std::to_string(id));
    }
    // Without this check an invitation to nobody would still take one of the few places in the
    // feed. The reply then carries an empty list.
    if (!invited.empty()) {
        Friends::Post(call.Db(), call.Player(), Json(Json::Object{{"description", message}, {"to", invited}}).Write());
    }
    return Json::Object{{"to", invited}};
}

Reply PostToFeed(Call& call) {
    Json::Object post;
    // Only these five fields are copied, so whatever else the game sends is not stored.
    for (const char* key : {"link", "name", "caption", "description", "picture"})
        post[key] = call.Text(key, maxPostField);
    Friends::Post(call.Db(), call.Player(), Json(post).Write());
    return Done();
}

Reply ReadFeed(Call& call) {
    // An id that cannot be parsed and a player who is not a friend get the same refusal. The
    // author needs no friendship to read their own feed.
    const auto author = Accounts::ParsePlayerID(call.wildcard);
    if (!author || (author != call.Player() && !Friends::Are(call.Db(), call.Player(), *author))) {
        throw Refusal(403, "A feed is for friends");
    }
    Json::Array posts;
    // Posts are stored as JSON text and parsed here, so that the reply holds objects and not
    // quoted strings.
    for (const std::string& post : Friends::Feed(call.Db(), *author)) posts.push_back(Json::Parse(post));
    return Json::Object{{"data", posts}};
}

// Go by the handler, not the action's name: RemoveMyFriendRequest declines a request that came in,
// and RemoveFriendRequest withdraws one that was sent.
const Register<Endpoint> actions{
    {"GetGameFriends", Access::Player, GetGameFriends},
    {"GetFriendRequests", Access::Player, GetFriendRequests},
    {"SendFriendRequest", Access::Player, SendFriendRequest},
    {"ConfirmFriendRequest", Access::Player, ConfirmFriendRequest},
    {"RemoveMyFriendRequest", Access::Player, DeclineRequest},
    {"RemoveFriendRequest", Access::Player, WithdrawRequest},
    {"RemoveFriend", Access::Player, RemoveFriend},
    {"/social/me/friends", Access::Player, NetworkFriends},
    {"/social/me/feed", Access::Player, PostToFeed},
    {"/social/me/apprequests", Access::Player, InviteFriends},
    {"/social/*/feed", Access::Player, ReadFeed},
};

} // namespace
} // namespace rz::server
