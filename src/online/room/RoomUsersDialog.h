#pragma once

#include "online/room/SlidingPanel.h"

namespace rz {

// The other players of the room, for its master to kick.
class RoomUsersDialog : public SlidingPanel {
public:
    static inline Ref<RoomUsersDialog> ins;

    void ShowHide();
    void UpdateList();

    void OnCreate() override;

private:
    void CheckMaster();

    Ref<SceneObject> content;
    Ref<SceneObject> usersListButton;
    Ref<SceneObject> _empty;

    BOOST_DESCRIBE_CLASS(RoomUsersDialog, (SlidingPanel), (ShowHide, UpdateList), (),
                         (content, usersListButton, _empty))
};

} // namespace rz
