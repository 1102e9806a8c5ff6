#pragma once

#include <map>

#include "platform/physics/RigidBody.h"

class btDispatcher;

namespace rz {

// Turns what touches in the sub-steps into one enter, stay or exit a step for each pair of colliders.
class Contacts {
public:
    void Gather(btDispatcher& dispatcher);
    void Report();

private:
    enum class Change { Enter, Stay, Exit };

    struct Touch {
        Ref<Collider> colliders[2];
        Ref<RigidBody> bodies[2];
        bool sensed = false;
        // As the first of the two feels it.
        Collision collision;
    };

    static void Raise(const Touch& touch, Change change);

    // By instance ids, so that the order is the same in every run.
    std::map<std::pair<int, int>, Touch> _now;
    std::map<std::pair<int, int>, Touch> _before;
};

} // namespace rz
