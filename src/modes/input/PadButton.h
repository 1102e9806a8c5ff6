#pragma once

#include "car/hydraulics/HydraulicTypes.h"
#include "platform/scene/Component.h"

namespace rz {

// Lets the gamepad press the on-screen control that it sits on, as a key does: only while the control takes a tap,
// and with all that the control does, its click included. So a mode that covers or records its controls does the same
// to the pad.
class PadButton : public Component {
public:
    // The actions that press a dance's button for each move.
    static std::vector<std::string> ActionsOf(DanceMoves move);
    void SetActions(std::vector<std::string> actions) { _actions = std::move(actions); }

    void OnFrame() override;
    void OnDisable() override;

private:
    bool ActionHeld() const;
    void Let(bool down);

    // Actions of the hub's map; "+" or "-" after a name picks one half of an axis.
    std::vector<std::string> _actions;
    bool _held = false;
    bool _pressed = false;

    BOOST_DESCRIBE_CLASS(PadButton, (Component), (), (), (_actions))
};

} // namespace rz
