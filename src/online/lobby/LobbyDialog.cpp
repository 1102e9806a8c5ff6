/*
 * Runs the lobby: it connects to the relay, mirrors the client's room list as rows, and creates or
 * joins a room under the player's current name. OnOpen starts the connection, and RefreshRooms
 * then brings rows, empty notice, connection state and region up to date whenever it is called.
 * CreateRoom and JoinRoom both pass through MayEnter and UpdateNetworkNickname before they reach
 * the room client. What happens after entering is not handled here but by KorvathLobbyClient.
 */
#include "online/lobby/LobbyDialog.h"

#include <boost/describe/enum_to_string.hpp>

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/utilities/TransformEx.h"
#include "backend/account/PlayerModel.h"
#include "backend/account/SocialManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/events/FreerideScenesDialog.h"
#include "modes/events/GameEventsManager.h"
#include "online/lobby/LobbyRoomScrollItem.h"
#include "online/regions/SelectRegionDialog.h"
#include "online/room/GameManagerNetwork.h"
#include "platform/core/BadWords.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/net/RoomPassword.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Background.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"

namespace rz {
namespace {

// The number is not padded, so "CruisingRoom" may become "CruisingRoom7" as well as
// "CruisingRoom4821".
std::string Numbered(std::string_view name) {
    return fmt::format("{}{}", name, Random::Range(0, 9999));
}

// A stored nickname wins over the account's name. A generated one is stored at once, so that the
// player meets the same name next time.
std::string StartingNickname() {
    if (std::string stored = Settings().Network_Nickname.Get(); !stored.empty()) return stored;
    if (SocialManager::IsLoggedIn()) return Settings().FBPlayerData.Get().name;
    Settings().Network_Nickname.Set(Numbered("Zantrel"));
    return Settings().Network_Nickname.Get();
}

void LogCounts(const RoomClient& rooms) {
    int inRooms = 0;
    for (const RoomInfo& room : rooms.RoomList()) inRooms += room.playerCount;
    Log::Info("Rooms : {}   masterPlayers:{} players in rooms: {} players: {}", rooms.RoomList().size(),
              rooms.PlayersOutsideRooms(), inRooms, rooms.PlayersOutsideRooms() + inRooms);
}

} // namespace

RZ_COMPONENT(LobbyDialog);

void LobbyDialog::OnOpen(const Params&) {
    GameManagerNetwork::ins->OnConnectedToMasterAction = Owned(this, [this] { OnConnectToServer(); });
    connectingToServerPanel->SetActive(!Rooms().IsConnected());
    Rooms().Connect(GameManagerNetwork::GameVersion());
    RefreshRooms();
    // Set without notifying, so that merely opening the lobby does not count as an edit of the
    // nickname.
    nickname->SetTextWithoutNotify(StartingNickname());
    roomName->SetText(Numbered("CruisingRoom"));
}

void LobbyDialog::OnStart() {
    LogCounts(Rooms());
    // Has to come before ShowMap, which displays whatever location is selected.
    GameEventsManager::ins->selectedLocation.locationID = "City";
    ShowMap();
    nicknamePanel->SetActive(!SocialManager::IsLoggedIn());
    // The label follows the slider's changes and needs its first value from here.
    OnChnageNuimberOfPlayers(playersCountSlider->Value());
    Invoke("RefreshRooms", 1);
}

// Matches rows to rooms by name. With rows for A and B and a new list of B and C, B's row moves
// from `oldRows` to `_rows`, C gets a new one, and A's is left in `oldRows` and destroyed.
void LobbyDialog::RefreshRooms() {
    const RoomClient& rooms = Rooms();
    hasRooms = !rooms.RoomList().empty();
    Log::Info("ROOMS COUNT : {}", rooms.RoomList().size());
    // A room keeps its row, or a change of the list would take it from under a finger.
    auto oldRows = std::exchange(_rows, {});
    for (const RoomInfo& room : rooms.RoomList()) {
        const auto version = ValueAt<std::string>(room.properties, "bundleVersion");
        // A room that lists no version gets no row, and a row it had before stays in `oldRows` to
        // be destroyed.
        if (!version) continue;
        const std::string lock = ValueAt<std::string>(room.properties, RoomProtocol::PasswordProperty).value_or("");
        // Taking the row leaves null behind in `oldRows`, and looking up a new room adds a null
        // entry there. The loop that destroys the leftovers therefore tests each row.
        Ref<LobbyRoomScrollItem>& row = _rows[room.name] = std::exchange(oldRows[room.name], {});
        if (!row) row = Instantiate("Prefabs/Views/LobbyRoomScrollItem", content).GetComponent<LobbyRoomScrollItem>();
        // Moving each row to the end in turn leaves them in the order of the room list.
        row->Object().SetAsLastSibling();
        row->Init(room.name, room.playerCount, room.maxPlayers, lock, *this, *version);
        Log::Info("game: {}room version : {}", room.name, *version);
    }
    for (const auto& [name, row] : oldRows) {
        if (row) Destroy(row->Object());
    }
    // Without a connection an empty list says nothing about the region's rooms.
    _empty->SetActive(_rows.empty() && rooms.IsConnected());
    ShowConnectionState();
    UpdateRegion();
}

// The map is emptied together with the content, so that the next refresh builds new rows instead
// of reusing removed ones.
void LobbyDialog::RemoveRows() {
    TransformEx::Clear(content);
    _rows.clear();
}

void LobbyDialog::ShowConnectionState() {
    conectionState->SetTranslated(
        fmt::format("Connection state: {}", boost::describe::enum_to_string(Rooms().State(), "")));
    _createButton->SetInteractable(Rooms().IsConnected());
}

void LobbyDialog::UpdateRegion() {
    currentRegion->SetTranslated("REGION :{0}", Rooms().Region());
}

void LobbyDialog::OnConnectToServer() {
    RemoveRows();
    UpdateRegion();
    connectingToServerPanel->SetActive(false);
}

// SelectRegionDialog calls this before it disconnects, and OnConnectToServer hides the panel
// again. The empty notice goes too, because the rows were cleared for the change and not for want
// of rooms.
void LobbyDialog::EnableConnectAnimation() {
    connectingToServerPanel->SetActive(true);
    RemoveRows();
    _empty->SetActive(false);
}

void LobbyDialog::OnChnageNuimberOfPlayers(float val) {
    playersNumberText->SetText(fmt::format("{}", val));
}

void LobbyDialog::OnUpdateNickname(const std::string& val) {
    Settings().Network_Nickname.Set(val);
}

// Read at the moment of entering, so the last edit counts. Only a typed nickname passes through
// the censor here; a logged-in player goes by the account's nick.
void LobbyDialog::UpdateNetworkNickname() {
    Rooms().playerName =
        SocialManager::IsLoggedIn() ? SocialManager::ins->playerNick : BadWords::Censor(nickname->Text());
}

// The answer is whether the dialog is still open, so a lobby that was closed for another reason
// refuses as well.
bool LobbyDialog::MayEnter() {
    if (SocialManager::ins->gameBan) Close();
    return !IsClosed();
}

void LobbyDialog::CreateRoom() {
    if (!MayEnter()) return;
    UpdateNetworkNickname();
    if (Text::Trim(roomName->Text()).empty()) roomName->SetText(Numbered("CruisingRoom"));
    // Runs once the lock is ready. The password is copied when the button is pressed, while the
    // room's name, player count and map are read here.
    const auto create = [this](const std::string& lock) {
        // The listed properties are those that RefreshRooms reads from the room list: the lock for
        // the row's padlock and password check, and the version, without which the room would get
        // no row.
        Rooms().CreateRoom(roomName->Text(),
                           {.maxPlayers = static_cast<int>(playersCountSlider->Value()),
                            .listed = {{RoomProtocol::PasswordProperty, lock},
                                       {"bundleVersion", std::string(GameManager::ServerVersion)}},
                            .unlisted = {{"location", GameEventsManager::ins->selectedLocation.locationID}}});
    };
    RunInBackground(this, [password = roomPassword->Text()] { return RoomPassword::MakeLock(password); }, create);
}

void LobbyDialog::JoinRoom(const std::string& room, const std::string& key) {
    if (!MayEnter()) return;
    UpdateNetworkNickname();
    Rooms().JoinRoom(room, key);
}

void LobbyDialog::SelectMap() {
    Dialogs().Open<FreerideScenesDialog>(false, Owned(this, [this] { ShowMap(); }));
}

void LobbyDialog::ShowMap() {
    const LocationData& map = GameEventsManager::ins->selectedLocation;
    _mapName->SetTranslated(map.locationID);
    // A map without a preview leaves the previous pictures in place.
    if (const auto preview = map.GetImagePreview()) {
        for (const Ref<Image>& picture : _mapPictures) picture->SetTexture(preview);
    }
}

void LobbyDialog::SlectRegionOpenDialog() {
    Dialogs().Open<SelectRegionDialog>(true, Owned(this, [this] { RefreshRooms(); }), {Ref<LobbyDialog>(this)});
}

void LobbyDialog::BackButtonActions() {
    // The map choice lies over the lobby, so going back closes that first and leaves the lobby
    // only when it is not open.
    if (Dialogs().DialogIsOpened<FreerideScenesDialog>()) return Dialogs().Close<FreerideScenesDialog>();
    BasePopUpDialog::BackButtonActions();
    GoBackButton();
}

void LobbyDialog::GoBackButton() {
    if (GameManagerNetwork::ins) Destroy(GameManagerNetwork::ins->Object());
    UIManager::ins->GoToGarage();
}

} // namespace rz
