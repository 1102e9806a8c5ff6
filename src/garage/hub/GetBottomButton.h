#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace rz {

// On the fragment UndersideButton: turns the car on its side, and back. Its window has to put the car back on closing.
class GetBottomButton : public Component {
public:
    void Flip();

    // After a flip: whether the underside is now shown.
    Event<bool> flipped;

private:
    Ref<SceneObject> arrow1;
    Ref<SceneObject> arrow2;
    bool isShowed = false;

    BOOST_DESCRIBE_CLASS(GetBottomButton, (Component), (Flip), (), (arrow1, arrow2, isShowed))
};

} // namespace rz
