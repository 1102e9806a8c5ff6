#pragma once

#include "car/bed/BedTypes.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace rz {

// On a button that works the bed for as long as it is held. The scene needs a BedControlManager.
class BedControlButton : public Component, public PointerHandler {
public:
    BedControls buttonFunction = BedControls::NONE;
    BedMoves move = BedMoves::NONE;

    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override;
    void OnFrame() override;
    void OnDisable() override { _pressed = false; }

private:
    bool _pressed = false;

    BOOST_DESCRIBE_CLASS(BedControlButton, (Component), (buttonFunction, move), (), ())
};

} // namespace rz
