#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;
class PingIndicatorImage;
class RoomUsersDialog;
struct RoomPlayer;

class UserListScrollItem : public Component {
public:
    Ref<RoomUsersDialog> dialog;

    void Init(const RoomPlayer& roomPlayer);
    void UpdatePing();
    void KickPlayer();

private:
    // Their actor number.
    int player = 0;
    // The last that they reported; empty before the first.
    std::string ping;
    Ref<Label> userNameText;
    Ref<Label> pingText;
    Ref<PingIndicatorImage> pingIndicator;

    BOOST_DESCRIBE_CLASS(UserListScrollItem, (Component), (KickPlayer), (),
                         (ping, userNameText, pingText, pingIndicator))
};

} // namespace rz
