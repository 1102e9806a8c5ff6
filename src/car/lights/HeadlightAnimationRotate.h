#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace rz {

// On the lids of pop-up headlights. Either command takes over from the other at any point.
class HeadlightAnimationRotate : public Component {
public:
    Vector3 closedRotation;
    Vector3 openedRotation;
    float rotationDuration = 0.6f;
    // Shown while they stand open.
    Ref<SceneObject> lightsMeshForEnable;
    bool isOpened = false;

    Event<> onOpeningCompleted;
    // As they begin to close.
    Event<> onClose;

    void Open();
    void Close();

private:
    Tween TurnTo(Vector3 angles);
    void SetOpened(bool opened);

    Tween _turning;

    BOOST_DESCRIBE_CLASS(HeadlightAnimationRotate, (Component),
                         (closedRotation, openedRotation, rotationDuration, lightsMeshForEnable, isOpened), (), ())
};

} // namespace rz
