#pragma once

#include "platform/scene/Component.h"

namespace rz {

class LobbyDialog;

// Answers the room client's events on behalf of the lobby.
class KorvathLobbyClient : public Component {
public:
    void OnCreate() override;

private:
    void OnJoinedRoom();
    void RefreshLobby();

    Ref<LobbyDialog> dialogLobby;

    BOOST_DESCRIBE_CLASS(KorvathLobbyClient, (Component), (), (), (dialogLobby))
};

} // namespace rz
