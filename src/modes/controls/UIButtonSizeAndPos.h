#pragma once

#include "platform/core/Math.h"
#include "platform/reflect/Describe.h"

namespace rz {

// The on-screen controls that a player can move. The names are part of the stored keys.
BOOST_DEFINE_ENUM_CLASS(ZantrelGameUIButtons, NONE, LEFT, RIGHT, FORWARD, BACK, HANDBRAKE, PERMAMENT_HANDBRAKE,
                        STEERING_WHEEL, PHOTO, RESET_POSITION, CHANGE_VIEW, ENABLE_LIGHT, SUSPENSION_PANEL,
                        PHOTOCAM_MOVE, PHOTOCAM_ROTATE, PHOTOCAM_EXTRA);

struct UIButtonSizeAndPos {
    Vector2 pos;
    Vector2 size;

    bool operator==(const UIButtonSizeAndPos&) const = default;
};
BOOST_DESCRIBE_STRUCT(UIButtonSizeAndPos, (), (pos, size))

} // namespace rz
