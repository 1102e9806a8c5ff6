/*
 * Turns a finger's movement round the centre, or the arrow keys, into a wheel angle, and publishes
 * it each frame as steering from -1 to 1.
 */
#include "modes/controls/TouchSteeringWheel.h"

#include "modes/input/AlternativeInputManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/ui/Widget.h"

namespace rz {
namespace {

// Nearer to the centre than this, a finger's angle says nothing.
constexpr float hubRadius = 20;

// Up the screen is negative y, so a finger above the centre gives 0, right of it 90, and left of
// it -90.
float Bearing(Vector2 fromCenter) {
    return glm::degrees(std::atan2(fromCenter.x, -fromCenter.y));
}

} // namespace

RZ_COMPONENT(TouchSteeringWheel);

Vector2 TouchSteeringWheel::FromCenter(Vector2 screenPoint) const {
    Widget& widget = *GetComponent<Widget>();
    return widget.ScreenToLocal(screenPoint) - widget.Box().Center();
}

void TouchSteeringWheel::OnDragBegin(const PointerEvent& event) {
    wheelBeingHeld = true;
    wheelPrevAngle = Bearing(FromCenter(event.position));
}

void TouchSteeringWheel::OnDrag(const PointerEvent& event) {
    const Vector2 finger = FromCenter(event.position);
    // The previous angle is replaced even inside the hub, so a finger crossing it causes no jump
    // on leaving. DeltaAngle takes the short way: from 170 to -170 is 20, not -340.
    const float turn = DeltaAngle(std::exchange(wheelPrevAngle, Bearing(finger)), Bearing(finger));
    if (glm::length(finger) <= hubRadius) return;
    wheelAngle = glm::clamp(wheelAngle + turn, -maximumSteeringAngle, maximumSteeringAngle);
}

void TouchSteeringWheel::OnFrame() {
    if (!wheelBeingHeld) {
        const float keys = AlternativeInputManager::ArrowKeys();
        const float speed = keys != 0 ? _keySpeed : wheelReleasedSpeed;
        // At the default speeds, a released wheel needs one second from full lock to the centre,
        // and the keys a third of that to full lock.
        wheelAngle = MoveTowards(wheelAngle, keys * maximumSteeringAngle, speed * Time::Delta());
    }
    Publish();
}

void TouchSteeringWheel::OnDisable() {
    wheelBeingHeld = false;
    wheelAngle = 0;
    // Published here because OnFrame no longer runs, and the last steering would otherwise stay in
    // the manager.
    Publish();
}

void TouchSteeringWheel::Publish() {
    if (AlternativeInputManager::ins) AlternativeInputManager::ins->steerWheelInput = GetClampedValue();
    UI_Element->SetLocalEuler({0, 0, wheelAngle});
}

} // namespace rz
