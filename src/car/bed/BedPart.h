#pragma once

#include "platform/scene/Component.h"

namespace rz {

// A layer or the turntable of a bed. On another player's car it eases towards the rotation that they sent.
class BedPart : public Component {
public:
    float speedLifting = 1.5f;
    // Local. What is sent to other players, or what was received.
    Quaternion targetRotation;
    bool remote = false;

    void OnCreate() override { targetRotation = Object().LocalRotation(); }
    void OnStart() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(BedPart, (Component), (speedLifting), (), ())
};

} // namespace rz
