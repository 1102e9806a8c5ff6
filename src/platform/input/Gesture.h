#pragma once

#include "platform/core/Math.h"

namespace rz {

class SceneObject;

// What the fingers did in this frame. The mouse wheel is a pinch, and a drag with the right button a twist.
struct Gesture {
    enum class Fingers { OnScene, All };

    // Fingers that began on the interface count only when all are asked for.
    static Gesture OfThisFrame(Fingers fingers = Fingers::OnScene);

    int fingerCount = 0;
    // The fingers' distance over what it was a frame ago.
    float pinch = 1;
    // Degrees, clockwise on the screen.
    float twist = 0;
    // Of the fingers' centre, in pixels.
    Vector2 drag;

    // Turn an object by the twist, and move it by the drag, as seen from a camera.
    void Rotate(SceneObject& object, const SceneObject& camera) const;
    void Move(SceneObject& object, const SceneObject& camera, float verticalFieldOfView) const;
};

} // namespace rz
