#pragma once

#include "platform/scene/Component.h"

namespace rz {

class LensFlare;

// Makes the flare on its object shrink on the screen as the camera draws away.
class FixedFlare : public Component {
public:
    float size = 3;

    void OnStart() override;
    void OnLateFrame() override;

private:
    Ref<LensFlare> flare;

    BOOST_DESCRIBE_CLASS(FixedFlare, (Component), (size), (), ())
};

} // namespace rz
