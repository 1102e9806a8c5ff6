#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace rz {

// Beside a Button: repeats its operation every frame while the button is held.
class CameraMovementButton : public Component {
public:
    Operations OnPressed;

    void OnFrame() override;

private:
    BOOST_DESCRIBE_CLASS(CameraMovementButton, (Component), (OnPressed), (), ())
};

} // namespace rz
