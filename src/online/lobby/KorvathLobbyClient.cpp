/*
 * Turns the room client's events into what the player sees. Joining a room replaces the open
 * dialogs with the driving controls behind the loading screen, refusals become error messages, and
 * changes of the connection or the room list refresh the lobby.
 */
#include "online/lobby/KorvathLobbyClient.h"

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/navigation/LoadingScreen.h"
#include "modes/controls/GameplayControlDialog.h"
#include "online/lobby/LobbyDialog.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(KorvathLobbyClient);

void KorvathLobbyClient::OnCreate() {
    RoomClient& rooms = Rooms();
    // A creator joins too.
    rooms.joinedRoom.Subscribe(this, &KorvathLobbyClient::OnJoinedRoom);
    rooms.createRoomFailed.Subscribe(
        this, [](int, const std::string& message) { UIManager::ins->ShowErrorMessage(message); });
    rooms.joinRoomFailed.Subscribe(this, [](int code, const std::string& message) {
        // A full room gets a text of its own; other refusals show the message that came with them.
        const bool full = code == static_cast<int>(RoomProtocol::Refusal::RoomFull);
        UIManager::ins->ShowErrorMessage(full ? "Room full. Create your own room or choose another" : message);
    });
    // Each of these can change the lobby's list or the connection state it shows.
    for (Event<>* event : {&rooms.connectedToMaster, &rooms.joinedLobby, &rooms.roomListChanged}) {
        event->Subscribe(this, &KorvathLobbyClient::RefreshLobby);
    }
}

void KorvathLobbyClient::OnJoinedRoom() {
    LoadingScreen::ins->Show();
    // The lobby, and whatever was opened over it while the relay answered.
    Dialogs().CloseAllDialogs();
    Dialogs().Open<GameplayControlDialog>();
}

void KorvathLobbyClient::RefreshLobby() {
    if (dialogLobby) dialogLobby->RefreshRooms();
}

} // namespace rz
