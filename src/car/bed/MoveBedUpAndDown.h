#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace rz {

// On a button whose clicks raise and lower the bed of the player's car.
class MoveBedUpAndDown : public Component, public PointerHandler {
public:
    // Shown while the bed is down, and while it is up.
    Ref<SceneObject> arrow1;
    Ref<SceneObject> arrow2;
    bool isShowed = false;

    void OnPointerClick(const PointerEvent&) override;

    BOOST_DESCRIBE_CLASS(MoveBedUpAndDown, (Component), (arrow1, arrow2, isShowed), (), ())
};

} // namespace rz
