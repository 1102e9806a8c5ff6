#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Camera;

// Keeps a flat object parallel to the screen.
class BillboardQuad : public Component {
public:
    enum class Axis { up, down, left, right, forward, back };
    BOOST_DESCRIBE_NESTED_ENUM(Axis, up, down, left, right, forward, back)

    // The main camera, unless it is given another.
    Ref<Camera> referenceCamera;
    // Faces along the camera's view instead of against it.
    bool reverseFace = false;
    // The camera's direction that is the object's up.
    Axis axis = Axis::up;

    static Vector3 GetAxis(Axis refAxis);

    void OnCreate() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(BillboardQuad, (Component), (referenceCamera, reverseFace, axis), (), ())
};

} // namespace rz
