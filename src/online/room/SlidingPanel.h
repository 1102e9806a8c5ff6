#pragma once

#include "platform/scene/Component.h"

namespace rz {

// A panel of the room's interface, which waits off the screen and slides to `targetShowPos`.
class SlidingPanel : public Component {
public:
    bool isShowed = false;

    void OnStart() override;

protected:
    // Flips isShowed. The two ids are those of its tweens.
    void Slide(float seconds, const std::string& showId, const std::string& hideId);

private:
    // What moves. It is inactive while it is away.
    Ref<SceneObject> _panel;
    Ref<SceneObject> targetShowPos;
    Vector3 startLocalPosition;

    BOOST_DESCRIBE_CLASS(SlidingPanel, (Component), (isShowed), (), (_panel, targetShowPos))
};

} // namespace rz
