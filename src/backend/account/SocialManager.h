#pragma once

#include <map>

#include "backend/account/ClubMemberRole.h"
#include "backend/account/FBUserModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "social/clubs/ClubRecords.h"
#include "social/profiles/SocialProfile.h"
#include "social/ratings/CarRate.h"

namespace rz {

class Json;
class Texture;
struct DanceResult;
struct PlayerModel;

// The player's account, for the whole run: the login, what the backend knows them as, and their bans. The ban check
// is in SocialManagerBans.cpp, the calls of the social windows in SocialManagerSocial.cpp, and those of the social
// network itself in SocialManagerNetwork.cpp.
//
// A callback of the social calls runs only on a reply that decodes; wrap one in Owned when it touches a window.
class SocialManager : public Component {
public:
    static inline Ref<SocialManager> ins;

    // As of the last refresh; PlayerID() follows the login itself.
    std::string playerID;
    std::string playerNick;
    // Empty for none.
    std::string playerClub;
    std::string myAvatar = "0";
    ClubMemberRole myClubRole = ClubMemberRole::MEMBER;
    Event<> OnUpdateNickAndClubData;

    // Profiles by player id, kept for the whole run as they were first read.
    std::map<std::string, SocialProfile> cashedUsers;
    // Player ids.
    std::vector<std::string> gameFriends;
    std::vector<std::string> incomingRequests;
    std::vector<std::string> outgoingRequests;
    std::vector<ClubInvite> incomingClubRequestsPlayer;
    // Those that the player's club has sent.
    std::vector<ClubInvite> outgoingClubRequestsAdmin;
    std::vector<std::string> incomingClubRequestsAdmin;
    std::vector<std::string> outgoingClubRequestsPlayer;
    bool moderTools = false;
    ProfileRates userRates;

    bool BanChecked = false;
    bool gameBan = false;
    bool chatBan = false;
    bool tradeBan = false;
    // Seconds left, when the backend said so.
    std::int64_t banTime = 0;
    std::string banReason;

    void OnCreate() override;
    void OnStart() override;

    static bool IsLoggedIn();
    // "Player" and the user id; empty while logged out.
    static std::string PlayerID();
    static std::shared_ptr<Texture> GetAvatarByID(const std::string& avatarID);

    // Opens the log-in window. `succes` runs once the profile is read, and `otherCallback` once the cloud save is
    // downloaded; neither if the player gives up. Wrap them in Owned.
    void FacebookLogin(Action succes = {}, Action otherCallback = {});
    void FacebookLogout();
    void loadUser() { GetUserNickAndClub(); }
    void GetUserNickAndClub();
    // Removes the cars that the backend has withdrawn.
    void CheckCarsForRemove();

    void StartCheckBan();
    void CheckBan();

    // The backend's side of the social windows.
    void GetSocialProfile(const std::string& playerID, std::function<void(const SocialProfile&)> succes);
    void GetSocialProfileByNick(const std::string& nick, std::function<void(const SocialProfile&)> succes);
    // A map with "Nick" and "Avatar".
    void GetSocialDataByID(const std::string& playerID, std::function<void(const Json&)> succes);
    void SendFriendRequest(const std::string& OtherPlayerID, Action succes);
    void RemoveFriend(const std::string& OtherPlayerID, Action succes);
    void RemoveMemberFromClub(const std::string& playerID, Action succes);
    void LoadClubData(const std::string& clubName,
                      std::function<void(const std::vector<ClubMember>&, const std::string&)> succes);
    // Each takes one page, from the row `indexFrom` on; the reply is a list of maps.
    void SearchClub(const std::string& clubName, std::function<void(const Json&)> succes, int indexFrom);
    void SearchUsersByNick(const std::string& findNick, std::function<void(const Json&)> succes, int indexFrom);
    // Each empties its lists at once, and fills them from the reply. Of the club's lists only the latest request's
    // reply is taken, and its `succes` run: an earlier one may still hold an invitation answered since.
    void LoadFriendRequests(Action succes);
    void LoadClubRequests(Action succes);
    void LoadClubRequestsAdmin(Action succes);
    void Get5RandomUsers(std::function<void(const std::vector<FBUserModel>&)> succes);
    void CheckModeratorTools();

    bool isMyFriend(const std::string& playerID) const;
    bool CanIManageClubMembers() const;
    // Anyone's but the player's own.
    void OpenSocialProfile(const std::string& nick);
    const CarRate* GetUserCarRate(const std::string& garageID) const;

    // The social network's side.
    // `failed` runs when the social network could not be asked or gave no list.
    void GetFriendsInGame(std::function<void(const std::vector<FBUserModel>&)> callback, Action failed = {});
    // Calls back with the number of friends invited, unless the player gave up.
    void Invite(std::function<void(int)> callback);
    // Posts a dance's score, with the track, to the player's feed; nothing while logged out. `callback` runs once the
    // post is taken.
    void ShareGame(const DanceResult& danceResult, Action callback = {});
    static std::string GetPlayUrl();

private:
    void GetFbUser(std::function<void(const PlayerModel&)> callback);
    void LoginToBackend(const PlayerModel& profile, Action otherCallback);
    void ApplyNickAndClub(const Json& reply);
    void RegisterDevice();
    void CarsRemoved();

    Routine CheckOnBan();
    void ApplyBan(const Json& reply);

    int _clubRequestsAsked = 0;
    int _clubRequestsAdminAsked = 0;

    BOOST_DESCRIBE_CLASS(SocialManager, (Component),
                         (playerID, playerNick, playerClub, myAvatar, myClubRole, gameFriends, incomingRequests,
                          outgoingRequests, incomingClubRequestsPlayer, outgoingClubRequestsAdmin, moderTools,
                          BanChecked, gameBan, chatBan, tradeBan, banTime, banReason, StartCheckBan),
                         (), ())
};

} // namespace rz
