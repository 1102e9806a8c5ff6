#pragma once

#include "platform/scene/Component.h"

namespace rz {

// An arm, link, spring or ram: its +Z points at `target`, and it stretches to end there. Struts are placed in the
// order of the hierarchy, so one may hang on an earlier one.
class Strut : public Component {
public:
    // After the wheels, and what follows them, have been placed.
    static constexpr int ExecutionOrder = 30;

    Ref<SceneObject> target;
    // When set, the strut stands `along` of the way from here to the target.
    Ref<SceneObject> from;
    float along = 0;
    // As modelled; 0 for a piece that only points.
    float length = 0;
    // In its parent's axes, and never along the strut.
    Vector3 up = Axis::Up;

    void OnLateFrame() override;

    BOOST_DESCRIBE_CLASS(Strut, (Component), (target, from, along, length, up), (), ())
};

} // namespace rz
