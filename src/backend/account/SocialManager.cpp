/*
 * Takes the player from the log-in window to a synced account and back out again. FacebookLogin
 * ends any earlier login, GetFbUser reads and stores the profile, and LoginToBackend then starts
 * the nickname, ban, device and cloud-save requests. Replies arrive later, when another player may
 * be logged in, so the handlers that write account data first compare the id they were asked for
 * with PlayerID(). FacebookLogout empties the fields and lists that belong to one player.
 */
#include "backend/account/SocialManager.h"

#include "app/Links.h"
#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/locators/ManagerLocator.h"
#include "audio/music/MusicManager.h"
#include "backend/account/LogInDialog.h"
#include "backend/account/PlayerModel.h"
#include "backend/client/PhpRequest.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/settings/ISettingsManager.h"
#include "data/sync/SyncManager.h"
#include "modes/dance/DanceResult.h"
#include "platform/account/SocialNetwork.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/device/Device.h"
#include "platform/gl/Texture.h"
#include "platform/scene/RegisterComponent.h"
#include "social/profiles/NameEditors.h"

namespace rz {
namespace {

// Seconds from the start of the component to the first ban check.
constexpr float banCheckDelay = 2;
// Names a picture, "Avatars/0.png", and is also what myAvatar goes back to at logout.
constexpr const char* defaultAvatar = "0";

void RefreshWindows() {
    UIManager::ins->Changed();
    UIManager::ins->UpdateSocial();
}

} // namespace

RZ_COMPONENT(SocialManager);

void SocialManager::OnCreate() {
    // Only the instance that claims `ins` outlives a change of scene.
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void SocialManager::OnStart() {
    // The handler clears the account before it redraws, so that the windows show the logged-out
    // state.
    SocialNetwork::Init(this, [this] {
        FacebookLogout();
        RefreshWindows();
    });
    // Picks up a login that already exists at start; without one the field is empty.
    playerID = PlayerID();
    // The method is named by a string, so renaming StartCheckBan means changing this line and the
    // class description too.
    Invoke("StartCheckBan", banCheckDelay);
}

bool SocialManager::IsLoggedIn() {
    return SocialNetwork::IsLoggedIn();
}

// A token with the user id "42" gives "Player42".
std::string SocialManager::PlayerID() {
    const auto& token = SocialNetwork::CurrentAccessToken();
    return token ? "Player" + token->UserId : "";
}

std::shared_ptr<Texture> SocialManager::GetAvatarByID(const std::string& avatarID) {
    const auto address = [](const std::string& id) { return "Avatars/" + id + ".png"; };
    // The id becomes part of a path, so it has to be a plain name before the resource is even
    // looked up. An id that fails either test shows the default picture.
    const bool known = Text::IsPlainName(avatarID) && Resources::Exists(address(avatarID));
    return Texture::Load(address(known ? avatarID : defaultAvatar));
}

void SocialManager::FacebookLogin(Action succes, Action otherCallback) {
    // Ends the old login first, so that the previous player's nickname, club and lists are gone
    // before the new one's arrive.
    if (IsLoggedIn()) FacebookLogout();
    Dialogs().OpenWith<LogInDialog>(Owned(this, [=, this] {
        // From this moment an automatic upload could replace this account's cloud save, unless the player is asked.
        Settings().isFirstSync.Set(true);
        GetFbUser([=, this](const PlayerModel& profile) {
            Settings().FBPlayerData.Set(profile);
            RefreshWindows();
            // Guarded, so that a failure in the caller's action does not keep the backend login
            // from following.
            if (succes) Guard(succes);
            LoginToBackend(profile, otherCallback);
        });
    }));
}

void SocialManager::GetFbUser(std::function<void(const PlayerModel&)> callback) {
    SocialNetwork::Query(this, "me?fields=id,name,first_name,last_name", [callback](const Json& result) {
        const auto id = result["id"].Text();
        const auto name = result["name"].Text();
        // An incomplete reply, or one for an account that is no longer the one logged in, only
        // redraws the windows. The callback does not run, so nothing is stored and the backend
        // login does not start.
        if (!id || !name || PlayerID() != "Player" + *id) return RefreshWindows();
        const PlayerModel profile{*id, SocialNetwork::PictureUrl(*id), *name};
        ISettingsManager& store = ManagerLocator::Get<ISettingsManager>();
        // Written in one transaction, so that the stored name, picture and id belong to the same
        // account.
        store.Transact([&] {
            store.Set("FBNAME", profile.name);
            store.Set("FB_IMAGE_URL", profile.iconUrl);
            Settings().Facebook_ID.Set(profile.fbID);
        });
        callback(profile);
    });
}

void SocialManager::LoginToBackend(const PlayerModel& profile, Action otherCallback) {
    PhpRequest("FbLogin")
        .WithTokenAndNickname()
        .WithBody({{"Email", profile.email}, {"Username", profile.name}})
        .WhenSuccess([=, this, asked = PlayerID()](const Json& reply) {
            // `asked` was taken when the request was made; after a logout or a change of player
            // this reply must not touch the settings.
            if (asked != PlayerID()) return;
            const std::string nickname = reply["Nickname"].Text().value_or("");
            if (Text::IsPlainName(nickname)) Settings().nickname.Set(nickname);
            GetUserNickAndClub();
            // The check at start knew only the device; this account may be blocked too.
            CheckBan();
            RegisterDevice();
            // The requests above do not wait for each other, so their replies can come in any
            // order. `otherCallback` depends on the download alone and is skipped when that fails.
            SyncManager::ins->DownloadCloudUserData([otherCallback](bool downloaded) {
                if (downloaded && otherCallback) otherCallback();
            });
        })
        .Execute(this);
}

void SocialManager::FacebookLogout() {
    // Emptying playerID also makes the friend and club list handlers drop replies still on their
    // way, since they compare against this field.
    playerID.clear();
    playerNick.clear();
    playerClub.clear();
    myAvatar = defaultAvatar;
    myClubRole = ClubMemberRole::MEMBER;
    // The next player must not see these.
    gameFriends.clear();
    incomingRequests.clear();
    outgoingRequests.clear();
    incomingClubRequestsPlayer.clear();
    outgoingClubRequestsAdmin.clear();
    incomingClubRequestsAdmin.clear();
    outgoingClubRequestsPlayer.clear();
    Settings().nickname.Set("");
    Settings().isFirstSync.Set(true);
    SocialNetwork::LogOut();
}

void SocialManager::GetUserNickAndClub() {
    if (!IsLoggedIn()) return;
    playerID = PlayerID();
    PhpRequest("GetNickAndClub")
        .Repeatable()
        .WithTokenAndNickname()
        .WhenSuccess([this, asked = playerID](const Json& reply) {
            // A reply without "Nick" changes nothing, while an empty "Nick" passes and means that
            // no nickname has been chosen.
            if (asked == PlayerID() && reply["Nick"].Text()) ApplyNickAndClub(reply);
        })
        .Execute(this);
}

void SocialManager::ApplyNickAndClub(const Json& reply) {
    // Relies on the caller having checked that "Nick" holds text.
    if (const std::string nick = *reply["Nick"].Text(); !nick.empty()) {
        playerNick = nick;
    } else {
        Log::Info("User dont have nick");
        Dialogs().Open<ChangeNicknameDialog>();
    }
    playerClub = reply["Club"].Text().value_or("");
    // Unlike the club, which a missing value empties, a missing or empty avatar keeps the present
    // one.
    if (const std::string avatar = reply["Avatar"].Text().value_or(""); !avatar.empty()) myAvatar = avatar;
    // Raised last, so that listeners read the new values.
    OnUpdateNickAndClubData.Raise();
}

void SocialManager::RegisterDevice() {
    PhpRequest("RegisterDevice")
        .WithTokenAndNickname()
        .WithBody({{"PlayerID", PlayerID()}, {"DeviceID", Device::UniqueIdentifier()}})
        .Execute();
}

void SocialManager::CheckCarsForRemove() {
    PhpRequest<std::vector<std::string>>("CheckRemovedCars")
        .WithTokenAndNickname()
        .WithBody({{"PlayerID", Settings().nickname.Get()}})
        .WhenSuccess([this](const std::optional<std::vector<std::string>>& garageIDs) {
            // Without a list nothing is confirmed to the backend. An empty list skips only the
            // garage refresh; the confirmation and the sync still follow.
            if (!garageIDs) return;
            for (const std::string& garageID : *garageIDs) {
                Log::Info("cars for remove:  {}", garageID);
                CarManager::ins->RemoveCar(garageID);
            }
            if (!garageIDs->empty()) CarManager::ins->ShowGarageAgain();
            // Confirmed only after the cars have been taken out of CarManager.
            CarsRemoved();
            SyncManager::ins->Autosync(false);
        })
        .Execute(this);
}

void SocialManager::CarsRemoved() {
    PhpRequest("CarsRemoved").WithTokenAndNickname().WithBody({{"PlayerID", Settings().nickname.Get()}}).Execute();
}

} // namespace rz
