#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace rz {

// The on-screen wheel, which a finger or the arrow keys turn. Its own widget stands still, and `UI_Element` turns.
class TouchSteeringWheel : public Component, public DragHandler {
public:
    // Degrees, positive to the right.
    float GetAngle() const { return wheelAngle; }
    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }

    void OnFrame() override;
    void OnDisable() override;
    bool DragsAtOnce() const override { return true; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { wheelBeingHeld = false; }

private:
    Vector2 FromCenter(Vector2 screenPoint) const;
    void Publish();

    Ref<SceneObject> UI_Element;
    float maximumSteeringAngle = 200;
    float wheelReleasedSpeed = 200;
    float _keySpeed = 600;
    float wheelAngle = 0;
    // The finger's, clockwise from the top.
    float wheelPrevAngle = 0;
    bool wheelBeingHeld = false;

    BOOST_DESCRIBE_CLASS(TouchSteeringWheel, (Component), (), (),
                         (UI_Element, maximumSteeringAngle, wheelReleasedSpeed, wheelAngle))
};

} // namespace rz
