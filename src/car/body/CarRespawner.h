#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Collider;

// On a trigger volume: brings the player's car back when it falls in.
class CarRespawner : public Component {
public:
    void OnCreate() override;

private:
    void Entered(Collider& other);

    BOOST_DESCRIBE_CLASS(CarRespawner, (Component), (), (), ())
};

} // namespace rz
