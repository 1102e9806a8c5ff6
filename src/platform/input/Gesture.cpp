/*
 * Condenses the frame's touches, wheel notches and right-button drags into one drag, pinch and
 * twist, which Rotate and Move then apply to an object as a camera sees it. Pinches multiply and
 * twists add, so fingers and mouse can act in the same frame.
 */
#include "platform/input/Gesture.h"

#include "platform/display/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Ui.h"

namespace rz {
namespace {

constexpr float pinchPerNotch = 1.1f;
constexpr float twistAcrossScreen = 360;

float Bearing(Vector2 span) {
    return glm::degrees(std::atan2(span.y, span.x));
}

} // namespace

Gesture Gesture::OfThisFrame(Fingers fingers) {
    std::vector<Touch> touches;
    for (const Touch& touch : Input::Touches()) {
        if (fingers == Fingers::All || !touch.onInterface) touches.push_back(touch);
    }
    Gesture gesture{.fingerCount = static_cast<int>(touches.size())};
    // The shares add up to the mean: if one of two fingers moves 10 pixels, the centre moves 5.
    for (const Touch& touch : touches) gesture.drag += touch.delta / static_cast<float>(touches.size());

    if (touches.size() >= 2) {
        const Vector2 span = touches[1].position - touches[0].position;
        // Taking back both movements gives the span of the last frame. Spans under a pixel are
        // skipped, as they have no steady bearing and could divide by zero.
        const Vector2 before = span - (touches[1].delta - touches[0].delta);
        if (glm::length(span) >= 1 && glm::length(before) >= 1) {
            gesture.pinch = glm::length(span) / glm::length(before);
            gesture.twist = DeltaAngle(Bearing(before), Bearing(span));
        }
    }
    for (const InputEvent& event : Input::Events()) {
        // Over a window, the wheel scrolls.
        if (event.kind == InputEvent::Kind::Wheel && (fingers == Fingers::All || !Ui::WidgetAt(event.position))) {
            // A power makes opposite notches cancel out: two forward give 1.21, and two back
            // return to 1.
            gesture.pinch *= std::pow(pinchPerNotch, event.delta.y);
        }
        // A drag across the whole width is one full turn.
        if (event.kind == InputEvent::Kind::RightDrag)
            gesture.twist += event.delta.x / Screen::Size().x * twistAcrossScreen;
    }
    return gesture;
}

void Gesture::Rotate(SceneObject& object, const SceneObject& camera) const {
    if (twist != 0) object.SetRotation(AngleAxis(-twist, camera.Forward()) * object.Rotation());
}

void Gesture::Move(SceneObject& object, const SceneObject& camera, float verticalFieldOfView) const {
    const float depth = glm::dot(object.Position() - camera.Position(), camera.Forward());
    // The view's height at the object's depth, shared among the screen's pixels. At 10 m with 60
    // degrees it is 11.55 m, or about 0.011 m for each of 1080 pixels, so the object keeps up with
    // the finger.
    const float metresPerPixel = 2 * depth * std::tan(glm::radians(verticalFieldOfView) / 2) / Screen::Size().y;
    object.SetPosition(object.Position() + (camera.Right() * drag.x - camera.Up() * drag.y) * metresPerPixel);
}

} // namespace rz
