#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace rz {

// An on-screen stick, on the pad in whose centre its knob rests. It measures in the pad's own pixels, so the pad may
// be moved, resized or laid out anew at any time.
class TouchJoystickPhotoCam : public Component, public DragHandler {
public:
    // Right and up are positive; its length is 1 at most.
    Vector2 position;
    // Every frame while a finger holds it.
    Event<Vector2> onUpdateValue;

    // Lets go of the finger.
    void Restart();

    void OnFrame() override;
    void OnDisable() override { Restart(); }
    bool DragsAtOnce() const override { return true; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    Ref<SceneObject> _knob;
    float radius = 50;
    std::optional<int> lastFingerId;
    Vector2 origScreenResolution;

    BOOST_DESCRIBE_CLASS(TouchJoystickPhotoCam, (Component), (position), (), (_knob, radius))
};

} // namespace rz
