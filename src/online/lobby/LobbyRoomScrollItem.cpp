/*
 * Fills one row of the room list and starts joining when the row is chosen. A room of another
 * version is refused first; an open room is then joined directly, while a locked one goes through
 * EnterPasswordDialog, which supplies the key.
 */
#include "online/lobby/LobbyRoomScrollItem.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "online/lobby/EnterPasswordDialog.h"
#include "online/lobby/LobbyDialog.h"
#include "platform/core/BadWords.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(LobbyRoomScrollItem);

void LobbyRoomScrollItem::Init(const std::string& name, int playersCount, int maxPlayers, const std::string& lock,
                               LobbyDialog& lobbyDialog, const std::string& version) {
    // Only the label is censored. `roomname` keeps the real name, by which the room is joined.
    roomNameText->SetText(BadWords::Censor(name));
    playersCountText->SetText(fmt::format("{}/{}", playersCount, maxPlayers));
    roomname = name;
    pass = lock;
    bundleVersion = version;
    lobbyd = lobbyDialog;
    lockImage->SetActive(!pass.empty());
}

void LobbyRoomScrollItem::JoinRoom() {
    Log::Info("Version: {}My Version: {}", bundleVersion, GameManager::ServerVersion);
    // The versions must be equal, so a newer room is refused just like an older one.
    if (bundleVersion != GameManager::ServerVersion) {
        return UIManager::ins->ShowErrorMessage("Can't connect this room. You need to get update.");
    }
    // The list may be rebuilt, and this row gone, before the password has been typed.
    const EnterPasswordDialog::Callback join =
        Owned(lobbyd, [lobby = lobbyd, room = roomname](const std::string& key) { lobby->JoinRoom(room, key); });
    // An open room takes the same path with an empty key.
    if (pass.empty()) return join({});
    Dialogs().OpenWith<EnterPasswordDialog>(join, pass);
}

} // namespace rz
