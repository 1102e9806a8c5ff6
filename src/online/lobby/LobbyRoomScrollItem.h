/*
 * Declares a row of the lobby's list, which LobbyDialog creates and refills through Init and which
 * calls back into its JoinRoom.
 */
#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;
class LobbyDialog;

class LobbyRoomScrollItem : public Component {
public:
    // `lock` is the room's listed "password"; see RoomPassword.
    void Init(const std::string& name, int playersCount, int maxPlayers, const std::string& lock,
              LobbyDialog& lobbyDialog, const std::string& version);
    void JoinRoom();

private:
    Ref<Label> roomNameText;
    Ref<Label> playersCountText;
    Ref<SceneObject> lockImage;
    Ref<LobbyDialog> lobbyd;
    std::string roomname;
    // The lock that a key is tested against, not the password itself; empty for an open room.
    std::string pass;
    std::string bundleVersion;

    BOOST_DESCRIBE_CLASS(LobbyRoomScrollItem, (Component), (JoinRoom), (),
                         (roomNameText, playersCountText, lockImage, roomname, pass, bundleVersion))
};

} // namespace rz
