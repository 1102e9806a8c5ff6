/*
 * Takes the player from a joined room into its scene and out again. The room client's events drive
 * it: joining runs StartGame, which checks the location, loads the scene and then spawns the car,
 * and leaving destroys this object. What the others need to know goes out as player properties,
 * "spawn" for the slot and "Ping" for the latency, while a kick is a remote call that the kicked
 * player's side carries out on itself. A failed connection, load or spawn ends in
 * LeaveWithMessage.
 */
#include "online/room/GameManagerNetwork.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/messages/MessageDialog.h"
#include "app/messages/SuccesOrErrorDialog.h"
#include "app/navigation/LoadingScreen.h"
#include "backend/account/SocialManager.h"
#include "car/CarManager.h"
#include "data/serialization/SerializeFactory.h"
#include "modes/cameras/MainCameraManager.h"
#include "modes/events/GameEventsManager.h"
#include "modes/scene/FreerideLocation.h"
#include "modes/scene/GameSceneController.h"
#include "online/cars/NetworkPlayerCar.h"
#include "online/regions/PingIndicatorImage.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/render/Camera.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomView.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Template.h"
#include "platform/translation/Translation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/RichText.h"

namespace rz {
namespace {

constexpr float farClip = 1000;
constexpr float pingSeconds = 2;
constexpr int startPlace = 1;
constexpr size_t longestReason = 256;

void LeaveWithMessage(const std::string& message) {
    GameManagerNetwork::GoOffline();
    LoadingScreen::ins->Hide();
    // An earlier message would swallow this one, and with it the way on.
    Dialogs().Close<SuccesOrErrorDialog>();
    UIManager::ins->ShowErrorMessageAndGoToGarage(message);
}

// The name comes from the room's properties and becomes part of a template path, so it must be a
// plain name before Exists gets to see it. "City" is looked up as "Bundles/Scenes/City".
bool CanBeRidden(const std::string& location) {
    return Text::IsPlainName(location) && location != "Garage" && Template::Exists("Bundles/Scenes/" + location);
}

} // namespace

RZ_COMPONENT(GameManagerNetwork);

std::string GameManagerNetwork::GameVersion() {
    return fmt::format("v{}", GameManager::ServerVersion);
}

// Uses FindService, so that without a room client there is simply nothing to leave. The room is
// left first, while the connection still stands.
void GameManagerNetwork::GoOffline() {
    RoomClient* rooms = FindService<RoomClient>();
    if (!rooms) return;
    rooms->LeaveRoom();
    rooms->Disconnect();
}

// Static, so that it can be handed over as a plain callback and needs no living instance.
void GameManagerNetwork::FailToLoadRoom() {
    LeaveWithMessage("Cant Load Room. Please try again");
}

void GameManagerNetwork::OnCreate() {
    // An instance that fails to claim the place stops here and subscribes to nothing.
    if (!ClaimSingleton(ins)) return;
    _view = GetComponent<RoomView>();
    _view->On("KickPlayer", this, [this](const RemoteCall& call) { KickPlayer(call); });

    RoomClient& rooms = Rooms();
    rooms.connectedToMaster.Subscribe(this, [this] {
        if (OnConnectedToMasterAction) OnConnectedToMasterAction();
        Rooms().JoinLobby();
    });
    rooms.disconnected.Subscribe(this, [this] { onDisconnectFromServer.Raise(); });
    rooms.connectionFailed.Subscribe(this, [this] {
        // The location stays empty until StartGame has read it, so it tells a service that was
        // never reached from a room that was lost.
        LeaveWithMessage(location.empty() ? "The room service cannot be reached. Try again later."
                                          : "The connection to the room was lost.");
    });
    rooms.joinedRoom.Subscribe(this, &GameManagerNetwork::StartGame);
    rooms.leftRoom.Subscribe(this, [this] { Destroy(Object()); });
    rooms.objectRefused.Subscribe(this, &GameManagerNetwork::TellCarRefused);
}

// The owner rides on alone, and would otherwise never learn why nobody sees the car.
void GameManagerNetwork::TellCarRefused(int viewId) {
    // Until the car is spawned there is no view to compare, and refusals of other objects are
    // ignored.
    const Ref<RoomView> view = playerCar ? playerCar->GetComponent<RoomView>() : nullptr;
    if (!view || view->viewId != viewId) return;
    UIManager::ins->ShowErrorMessage(
        "Your car is too large for the others to see: take off some of its decals, accessories or rim parts.");
}

void GameManagerNetwork::OnStart() {
    MainCameraManager::ins->OnEnabledCinematicCamera.Subscribe(this, &GameManagerNetwork::DisableEnableInterface);
}

void GameManagerNetwork::StartGame() {
    MainCameraManager::ins->cam->farClip = farClip;
    location = ValueAt<std::string>(Rooms().Properties(), "location").value_or("");
    // A frame later, so that the lobby has done with the joining.
    if (!CanBeRidden(location)) return void(CallAfter(this, 0, FailToLoadRoom));
    GameEventsManager::ins->selectedLocation.locationID = location;
    networkUI->Object().SetActive(true);

    // The car is written out now and travels with the lambda as text, so a change to
    // currentCarData during the loading does not reach the room.
    const auto loaded = [this, carJson = Serializer::Serialize(CarManager::ins->currentCarData)] {
        // The room may have been left while the scene was loading; then no car is spawned, and
        // that is not a failure.
        if (Rooms().InRoom() && !Guard([&] { SpawnPlayer(carJson); })) FailToLoadRoom();
    };
    // A player who is kicked meanwhile must not be left behind the loading screen.
    GameSceneController::ins->SpawnScene(
        location,
        [spawn = Owned(this, loaded)]() mutable {
            LoadingScreen::ins->Hide();
            spawn();
        },
        FailToLoadRoom);
}

// The order of the values is the format: first the pieces of the car's record, then name, club,
// player id, avatar and start position. A change here has to be matched wherever the car reads
// them.
void GameManagerNetwork::SpawnPlayer(const std::string& carJson) {
    const SocialManager& account = *SocialManager::ins;
    RoomValues data;
    for (std::string& piece : Split(carJson, NetworkPlayerCar::RecordPieces)) data.emplace_back(std::move(piece));
    data.insert(data.end(),
                {Rooms().playerName, account.playerClub, account.PlayerID(), account.myAvatar, ChooseSpawnPosition()});
    TakeSpawnSlot();
    playerCar = Rooms().Instantiate("NetworkPlayerPrefab", data);
    // Set only after Instantiate has returned, so a spawn that throws leaves it false.
    isJoined = true;
    textPing->SetTranslated("Ping:{0}", Rooms().Ping());
    pingIndicator->Updateindicator(Rooms().Ping());
    // The display has been filled just above, but the others get the "Ping" property only with the
    // first tick, 2 seconds later.
    CallEvery(this, pingSeconds, pingSeconds, [this] { CheckPing(); });
}

// Runs before the player's own car is instantiated, so the cars it finds in the scene are other
// players'. Without places for the location it falls back to a default position instead of failing
// the spawn.
Vector3 GameManagerNetwork::ChooseSpawnPosition() const {
    std::optional<FreerideLocation> places = FreerideLocation::Load(location);
    if (!places) {
        Log::Info("Locations teleports cant load - Scriptable/Teleports{}", location);
        return {};
    }
    // Not where another player started, who may still be standing there.
    for (const Ref<NetworkPlayerCar>& other : Scenes::FindComponents<NetworkPlayerCar>()) {
        for (Teleport& place : places->teleports) {
            // A place that is down to one position is left alone, so that there is still something
            // to draw from. With two different positions A and B and players who started at both,
            // the first is removed and the other stays, even though somebody started there.
            if (place.positions.size() > 1) std::erase(place.positions, other->spawnPosition);
        }
    }
    return places->GetRandomPosition(startPlace);
}

// Marks the slots that other players name in their "spawn" property, then publishes the first one
// left. With slots 0, 1 and 2, and others on 0 and 2, the player takes 1. If all are busy, no
// property is set. The player's own entry is skipped, so that an earlier value of theirs blocks
// nothing.
void GameManagerNetwork::TakeSpawnSlot() {
    for (const auto& [number, player] : Rooms().Players()) {
        for (SpawnPos& slot : spawnes) {
            if (number != Rooms().LocalActor() && ValueAt<int>(player.properties, "spawn") == slot.id)
                slot.isBusy = true;
        }
    }
    const auto free = std::ranges::find(spawnes, false, &SpawnPos::isBusy);
    if (free != spawnes.end()) SetCustomProperties(free->id);
}

void GameManagerNetwork::SetCustomProperties(int spawnid) {
    Rooms().SetPlayerProperty("spawn", spawnid);
}

// Lengths are counted in UTF-16 units. An empty text gives no pieces, and one with fewer units
// than chunks comes back whole as a single piece. Otherwise 10 units in 3 chunks end at 3, 6 and
// 10, which makes pieces of 3, 3 and 4.
std::vector<std::string> GameManagerNetwork::Split(const std::string& str, int chunks) {
    const std::u16string units = Text::ToUtf16(str);
    if (units.empty()) return {};
    if (std::ssize(units) < chunks) return {str};
    std::vector<std::string> pieces;
    size_t start = 0;
    for (int piece = 1; piece <= chunks; ++piece) {
        size_t end = piece == chunks ? units.size() : units.size() / chunks * piece;
        // A unit from 0xDC00 to 0xDFFF is the second half of a surrogate pair, so the cut moves
        // behind it. With 4 units in 2 chunks and a pair at units 1 and 2, the cut at 2 becomes 3.
        // The next piece gets shorter by that unit, and may be empty.
        const bool insideCharacter = end < units.size() && (units[end] & 0xFC00) == 0xDC00;
        if (insideCharacter) ++end;
        pieces.push_back(Text::FromUtf16(std::u16string_view(units).substr(start, end - start)));
        start = end;
    }
    return pieces;
}

void GameManagerNetwork::CheckPing() {
    const int ping = Rooms().Ping();
    textPing->SetTranslated("Ping:{0}", ping);
    pingIndicator->Updateindicator(ping);
    // The rows of the users' list read this property to show the ping of the others.
    Rooms().SetPlayerProperty("Ping", ping);
}

void GameManagerNetwork::LeaveRoom() {
    Rooms().LeaveRoom();
}

// Someone who has already left is not called. KickPlayer reads the arguments by position: name,
// then reason.
void GameManagerNetwork::SendKickPlayer(int playerID, const std::string& reason) {
    if (Rooms().Players().contains(playerID)) _view->CallOn(playerID, "KickPlayer", {Rooms().playerName, reason});
}

void GameManagerNetwork::KickPlayer(const RemoteCall& call) {
    // The check is made by the receiver: a call from anyone but the room's master is ignored.
    if (call.sender.actorNumber != Rooms().MasterActor()) return;
    const auto text = [&](size_t index) {
        // A missing argument becomes an empty text, and a long one is cut to 256 bytes before it
        // is shown.
        return ValueAt<std::string>(call.arguments, index).value_or("").substr(0, longestReason);
    };
    // Both texts come from another player, so they are escaped and cannot act as markup. The
    // reason is translated first, as it may be one of the stock ones.
    Dialogs().OpenWith<MessageDialog>(Translate("Sorry. You were kicked out of the room by player - {0}\n Reason: {1}",
                                                RichText::Escape(text(0)), RichText::Escape(Translate(text(1)))));
    // Comes last, because leaving the room leads to the destruction of this object.
    LeaveRoom();
}

void GameManagerNetwork::DisableEnableInterface(bool act) {
    // With act true the alpha is 0 and touches are off, yet the object stays active and its
    // components keep running.
    networkUI->alpha = !act;
    networkUI->takesTouches = !act;
}

} // namespace rz
