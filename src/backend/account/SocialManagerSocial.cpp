/*
 * Serves the social windows: each call builds a PhpRequest, checks the shape of the reply and only
 * then runs the caller's `succes`. Profiles read by id are cached in cashedUsers, while friend and
 * club requests go into the manager's own lists, which are emptied before asking. Replies to those
 * list requests are matched to the player who asked, and for clubs also to the latest request. The
 * small queries at the end answer from this state without asking the backend.
 */
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "app/dialogs/IDialogManager.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PhpRequest.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "social/profiles/SocialProfileDialog.h"

namespace rz {
namespace {

// Adds the entries found under `key` to the end of `list`. A key that is missing or holds no list
// changes nothing.
template <class T>
void AppendList(std::vector<T>& list, const Json& reply, std::string_view key) {
    if (!reply[key].Items()) return;
    try {
        // The whole list is decoded before the first insert, so one bad entry leaves `list` as it
        // was instead of half filled. The error stops here, and the caller goes on to its next
        // list.
        const auto items = FromJson<std::vector<T>>(reply[key]);
        list.insert(list.end(), items->begin(), items->end());
    } catch (const Error& error) {
        Log::Warning("{} could not be read: {}", key, error.what());
    }
}

} // namespace

void SocialManager::GetSocialProfile(const std::string& playerID, std::function<void(const SocialProfile&)> succes) {
    if (const auto cached = cashedUsers.find(playerID); cached != cashedUsers.end()) {
        // A cached profile is handed over before this method returns, whereas a fetched one comes
        // later. Callers must be ready for both.
        if (succes) succes(cached->second);
        return;
    }
    PhpRequest<SocialProfile>("GetSocialProfile")
        .Repeatable()
        .WithTokenAndNickname()
        .WithBody({{"Nickname", playerID}})
        .WhenSuccess([this, playerID, succes](const std::optional<SocialProfile>& profile) {
            // An empty PlayerID stands for no such player. It is not cached, so the next call asks
            // again.
            if (!profile || profile->PlayerID.empty()) return;
            // Another request for the same player may have answered first.
            cashedUsers.try_emplace(playerID, *profile);
            // Gets this reply's profile, even if an earlier one stayed in the cache.
            if (succes) succes(*profile);
        })
        .Execute(this);
}

// Neither reads nor fills cashedUsers, which is keyed by player id and not by nick.
void SocialManager::GetSocialProfileByNick(const std::string& nick, std::function<void(const SocialProfile&)> succes) {
    PhpRequest<SocialProfile>("GetSocialProfileByNick")
        .Repeatable()
        .WithTokenAndNickname()
        .WithBody({{"Nick", nick}})
        .WhenSuccess([succes](const std::optional<SocialProfile>& profile) {
            if (profile && !profile->PlayerID.empty() && succes) succes(*profile);
        })
        .Execute(this);
}

void SocialManager::GetSocialDataByID(const std::string& playerID, std::function<void(const Json&)> succes) {
    PhpRequest("GetSocialDataByID")
        .Repeatable()
        .WithTokenAndNickname()
        .WithBody({{"Nickname", playerID}})
        .WhenSuccess([succes](const Json& reply) {
            // Only a map is passed on, so `succes` can look up keys at once.
            if (reply.Members() && succes) succes(reply);
        })
        .Execute(this);
}

// The local request lists are not changed here; LoadFriendRequests brings them up to date.
void SocialManager::SendFriendRequest(const std::string& OtherPlayerID, Action succes) {
    PhpRequest("SendFriendRequest")
        .WithTokenAndNickname()
        .WithEscapedBody({{"MyPlayerID", PlayerID()}, {"OtherPlayerID", OtherPlayerID}})
        .WhenSuccess(succes)
        .Execute(this);
}

// Leaves gameFriends alone, so isMyFriend keeps answering true for this player until that list is
// changed elsewhere.
void SocialManager::RemoveFriend(const std::string& OtherPlayerID, Action succes) {
    PhpRequest("RemoveFriend")
        .WithTokenAndNickname()
        .WithEscapedBody({{"MyPlayerID", PlayerID()}, {"OtherPlayerID", OtherPlayerID}})
        .WhenSuccess(succes)
        .Execute(this);
}

void SocialManager::RemoveMemberFromClub(const std::string& playerID, Action succes) {
    PhpRequest("RemoveMemberFromClub")
        .WithTokenAndNickname()
        .WithEscapedBody({{"ClubName", playerClub}, {"OtherPlayerID", playerID}})
        .WhenSuccess(succes)
        .Execute(this);
}

void SocialManager::LoadClubData(const std::string& clubName,
                                 std::function<void(const std::vector<ClubMember>&, const std::string&)> succes) {
    PhpRequest<ClubData>("GetClubData")
        .Repeatable()
        .WithTokenAndNickname()
        .WithBody({{"ClubName", clubName}})
        .WhenSuccess([succes](const std::optional<ClubData>& club) {
            // A club without a name counts as not found, and `succes` does not run.
            if (!club || club->ClubName.empty()) return;
            for (const ClubMember& member : club->members)
                Log::Info("{}  {}", member.PlayerID, boost::describe::enum_to_string(member.Role, ""));
            if (succes) succes(club->members, club->Description);
        })
        .Execute(this);
}

void SocialManager::SearchClub(const std::string& clubName, std::function<void(const Json&)> succes, int indexFrom) {
    PhpRequest("SearchClub")
        .Repeatable()
        .WithTokenAndNickname()
        .WithBody({{"indexFrom", indexFrom}, {"ClubName", clubName}})
        .WhenSuccess([succes](const Json& reply) {
            // Tests for a list and not for its length, so a search without matches still reaches
            // `succes` with an empty list.
            if (reply.Items() && succes) succes(reply);
        })
        .Execute(this);
}

void SocialManager::SearchUsersByNick(const std::string& findNick, std::function<void(const Json&)> succes,
                                      int indexFrom) {
    PhpRequest("SearchNick")
        .Repeatable()
        .WithTokenAndNickname()
        .WithBody({{"indexFrom", indexFrom}, {"Nick", findNick}})
        .WhenSuccess([succes](const Json& reply) {
            if (reply.Items() && succes) succes(reply);
        })
        .Execute(this);
}

void SocialManager::LoadFriendRequests(Action succes) {
    incomingRequests.clear();
    outgoingRequests.clear();
    PhpRequest("GetFriendRequests")
        .Repeatable()
        .WithTokenAndNickname()
        .WithEscapedBody({{"playerID", playerID}})
        .WhenSuccess([this, succes, asked = playerID](const Json& reply) {
            Log::Info("Request : ");
            // `asked` is the playerID of the moment of sending. A logout empties the field, so a
            // late reply cannot fill the next player's lists.
            if (!reply.Members() || asked != playerID) return;
            AppendList(incomingRequests, reply, "IncomingFriendRequests");
            AppendList(outgoingRequests, reply, "OutgoingFriendRequests");
            if (succes) succes();
        })
        .Execute(this);
}

void SocialManager::LoadClubRequests(Action succes) {
    incomingClubRequestsPlayer.clear();
    outgoingClubRequestsPlayer.clear();
    PhpRequest("GetClubRequests")
        .Repeatable()
        .WithTokenAndNickname()
        .WithEscapedBody({{"PlayerID", playerID}})
        .WhenSuccess([this, succes, asked = playerID, request = ++_clubRequestsAsked](const Json& reply) {
            if (!reply.Members() || asked != playerID || request != _clubRequestsAsked) return;
            AppendList(incomingClubRequestsPlayer, reply, "IncomingClubRequests");
            if (succes) succes();
        })
        .Execute(this);
}

void SocialManager::LoadClubRequestsAdmin(Action succes) {
    incomingClubRequestsAdmin.clear();
    outgoingClubRequestsAdmin.clear();
    Log::Info("LoadClubRequests :");
    PhpRequest("GetClubRequestsAdmin")
        .Repeatable()
        .WithTokenAndNickname()
        .WithEscapedBody({{"ClubName", playerClub}})
        .WhenSuccess([this, succes, asked = playerID, request = ++_clubRequestsAdminAsked](const Json& reply) {
            Log::Info("Request : ");
            if (!reply.Members() || asked != playerID || request != _clubRequestsAdminAsked) return;
            AppendList(outgoingClubRequestsAdmin, reply, "OutgoingClubRequests");
            if (succes) succes();
        })
        .Execute(this);
}

void SocialManager::Get5RandomUsers(std::function<void(const std::vector<FBUserModel>&)> succes) {
    PhpRequest<std::vector<FBUserModel>>("UserData/GetRandomUsers")
        .Repeatable()
        .WithTokenAndNickname()
        .WhenSuccess([succes](const std::optional<std::vector<FBUserModel>>& users) {
            // The number of users is up to the backend; the list is passed on at whatever length
            // it has.
            if (users && succes) succes(*users);
        })
        .Execute(this);
}

void SocialManager::CheckModeratorTools() {
    PhpRequest("CheckTools")
        .Repeatable()
        .WithToken()
        .WithEscapedBody({{"PlayerID", playerID}, {"DeviceID", Device::UniqueIdentifier()}})
        .WhenSuccess([this](const Json& reply) {
            // The presence of the key decides, whatever its value.
            if (reply.Members() && reply.Members()->Contains("Tools")) moderTools = true;
        })
        .Execute(this);
}

bool SocialManager::isMyFriend(const std::string& id) const {
    // Compares player ids, not nicknames, and knows only what gameFriends holds at the moment.
    return std::ranges::find(gameFriends, id) != gameFriends.end();
}

bool SocialManager::CanIManageClubMembers() const {
    // False after a logout, which sets the role back to MEMBER.
    return myClubRole == ClubMemberRole::OWNER || myClubRole == ClubMemberRole::ADMIN;
}

void SocialManager::OpenSocialProfile(const std::string& nick) {
    // The player's own nick opens nothing.
    if (nick == playerNick) return;
    Dialogs().Open<SocialProfileDialog>(true, {}, {nick});
}

const CarRate* SocialManager::GetUserCarRate(const std::string& garageID) const {
    const auto found = std::ranges::find(userRates.carsRates, garageID, &CarRate::GarageID);
    // Null when the car has no rate. The pointer leads into userRates.carsRates, so use it at once
    // and do not keep it across a change to that list.
    return found == userRates.carsRates.end() ? nullptr : &*found;
}

} // namespace rz
