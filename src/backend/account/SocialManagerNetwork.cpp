/*
 * Reads friends, sends invitations and posts scores through SocialNetwork::Query, turning each
 * Json reply into a plain callback. The queries belong to the manager, and a reply of the wrong
 * shape never reaches the main callback.
 */
#include "audio/music/MusicManager.h"
#include "backend/account/SocialManager.h"
#include "modes/dance/DanceResult.h"
#include "platform/account/SocialNetwork.h"
#include "platform/core/Log.h"
#include "platform/translation/Translation.h"

// What goes to the social network itself rather than to the game's backend.
namespace rz {
namespace {

constexpr const char* playUrl = "https://ruziruza.example.org/play";
constexpr const char* feedPicture = "https://ruziruza.example.org/feed.png";

} // namespace

std::string SocialManager::GetPlayUrl() {
    return playUrl;
}

void SocialManager::GetFriendsInGame(std::function<void(const std::vector<FBUserModel>&)> callback, Action failed) {
    SocialNetwork::Query(this, "/me/friends", [callback, failed](const Json& result) {
        Log::Info("{}", result.Write());
        const auto fail = [&] {
            if (failed) failed();
        };
        // A reply that is null or has no "data" list counts as a failure; an empty list is a
        // success with no friends.
        const Json::Array* data = result["data"].Items();
        if (!data) return fail();
        std::vector<FBUserModel> friends;
        for (const Json& entry : *data) {
            const auto id = entry["id"].Text();
            const auto name = entry["name"].Text();
            // One unreadable entry fails the whole list, so the callback never gets a partial one.
            if (!id || !name) return fail();
            Log::Info("id : {}   name : {}", *id, *name);
            friends.push_back({*name, *id});
        }
        // Called without a test, so `callback` must be set; `failed` may be empty.
        callback(friends);
    });
}

void SocialManager::Invite(std::function<void(int)> callback) {
    const Json request = Json::Object{{"message", "Let's zantrel together"}, {"filters", "app_non_users"}};
    SocialNetwork::Query(
        this, "/me/apprequests",
        [callback](const Json& result) {
            // Without "to" the player closed the request.
            if (const Json::Array* invited = result["to"].Items(); invited && callback)
                callback(static_cast<int>(invited->size()));
        },
        request);
}

void SocialManager::ShareGame(const DanceResult& danceResult, Action callback) {
    if (!SocialNetwork::IsLoggedIn()) return;
    // Without a music manager the track name is empty and the post still goes out.
    const std::string track = MusicManager::ins ? MusicManager::ins->CurrentTrackName() : "";
    const Json post = Json::Object{
        {"link", GetPlayUrl()},
        {"name", "Ruziruza Mirevon 2"},
        {"caption", Translate("Go dance with me in Ruziruza Mirevon 2")},
        {"description",
         fmt::format("I danced to the music [{}] competition and scored {} points", track, danceResult.score)},
        {"picture", feedPicture},
    };
    SocialNetwork::Query(
        this, "/me/feed",
        [callback](const Json& result) {
            // A null reply means that the post was not taken, so the caller hears nothing.
            if (!result.IsNull() && callback) callback();
        },
        post);
}

} // namespace rz
