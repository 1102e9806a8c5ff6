#pragma once

#include "backend/account/ClubMemberRole.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace rz {

class Json;
class Texture;
struct DanceResult;
struct PlayerModel;

// The player's account, for the whole run: the login, what the backend knows them as, and their bans. The ban check
// is in SocialManagerBans.cpp.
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

    // Posts a dance's score, with the track, to the player's feed; nothing while logged out. `callback` runs once the
    // post is taken.
    void ShareGame(const DanceResult& danceResult, Action callback);

private:
    void GetFbUser(std::function<void(const PlayerModel&)> callback);
    void LoginToBackend(const PlayerModel& profile, Action otherCallback);
    void ApplyNickAndClub(const Json& reply);
    void RegisterDevice();
    void CarsRemoved();

    Routine CheckOnBan();
    void ApplyBan(const Json& reply);

    BOOST_DESCRIBE_CLASS(SocialManager, (Component),
                         (playerID, playerNick, playerClub, myAvatar, myClubRole, BanChecked, gameBan, chatBan,
                          tradeBan, banTime, banReason, StartCheckBan),
                         (), ())
};

} // namespace rz
