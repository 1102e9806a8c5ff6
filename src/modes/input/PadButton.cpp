#include "modes/input/PadButton.h"

#include <algorithm>

#include "modes/input/AlternativeInputManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Control.h"
#include "platform/ui/Ui.h"

namespace rz {
namespace {

constexpr float pressedFrom = 0.5f;
// Beyond the ids that the keys take.
constexpr int padPointer = -1000;

} // namespace

RZ_COMPONENT(PadButton);

// As the pad hops the car in a ride: the D-pad's ways and X for all four wheels.
std::vector<std::string> PadButton::ActionsOf(DanceMoves move) {
    switch (move) {
        case DanceMoves::HOP_FRONT: return {"Front Back Wheels Jump+", "FrontWheelsJump"};
        case DanceMoves::HOP_BACK: return {"Front Back Wheels Jump-", "BackWheelsJump"};
        case DanceMoves::HOP_LEFT: return {"Side Wheels Jump-"};
        case DanceMoves::HOP_RIGHT: return {"Side Wheels Jump+"};
        case DanceMoves::HOP_FULL: return {"AllWheelJump"};
        case DanceMoves::NONE: return {};
    }
    return {};
}

bool PadButton::ActionHeld() const {
    const Ref<AlternativeInputManager> hub = AlternativeInputManager::ins;
    if (!hub) return false;
    return std::ranges::any_of(_actions, [&](std::string_view action) {
        const char half = action.empty() ? ' ' : action.back();
        if (half != '+' && half != '-') return hub->GetButton(action);
        const float value = hub->player.Value(action.substr(0, action.size() - 1));
        return half == '+' ? value > pressedFrom : value < -pressedFrom;
    });
}

void PadButton::OnFrame() {
    const bool held = ActionHeld();
    if (held == std::exchange(_held, held)) return;
    // A press that the control does not take now is dropped, as a key's is, and does not come back later.
    const Ref<Control> control = GetComponent<Control>();
    if (held && control && Ui::TakesTap(control->GetWidget())) Let(true);
    if (!held && _pressed) Let(false);
}

void PadButton::OnDisable() {
    _held = false;
    if (_pressed) Let(false);
}

void PadButton::Let(bool down) {
    _pressed = down;
    const Ref<Control> control = GetComponent<Control>();
    if (!control) return;
    const PointerEvent event{.pointer = padPointer, .position = Ui::CenterOf(control->GetWidget())};
    if (down) return control->OnPointerDown(event);
    control->OnPointerUp(event);
    if (Ui::TakesTap(control->GetWidget())) control->OnPointerClick(event);
}

} // namespace rz
