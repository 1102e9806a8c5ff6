#pragma once

#include "platform/scene/Component.h"

namespace rz {

// On a button of the pause window.
class TeleportButton : public Component {
public:
    void Teleport();

private:
    int placeIndex = 0;

    BOOST_DESCRIBE_CLASS(TeleportButton, (Component), (Teleport), (), (placeIndex))
};

} // namespace rz
