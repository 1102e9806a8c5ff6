/*
 * Counts the fingers and keys that hold a control down, and draws hovering and pressing as light
 * over its Image. OnPressedChanged is called only as the count leaves zero or returns to it.
 * Disabling drops the presses still held.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/ui/Image.h"

namespace rz {
namespace {

constexpr float hoverLight = 0.07f;
constexpr float pressLight = 0.12f;
constexpr float dimmedAlpha = 0.4f;

} // namespace

bool Control::IsUsable() const {
    const auto state = GetWidget().State();
    return _interactable && Enabled() && state && state->interactable;
}

bool Control::HasKey(std::string_view name) const {
    return std::ranges::any_of(_key, [&](const std::string& key) { return Text::EqualsIgnoringCase(key, name); });
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!_interactable || _presses++ > 0) return;
    // At once, so that even the shortest tap is seen.
    _press.Jump(1);
    OnPressedChanged(true);
}

void Control::OnPointerUp(const PointerEvent&) {
    // An up may have no counted down, if the control was not interactable then or has been
    // disabled since.
    if (_presses == 0) return;
    if (--_presses > 0) return;
    _press.To(0);
    OnPressedChanged(false);
}

void Control::OnDisable() {
    _press.Jump(0);
    _hover.Jump(0);
    // The count is cleared first, so IsPressed is already false inside OnPressedChanged.
    if (std::exchange(_presses, 0) > 0) OnPressedChanged(false);
}

void Control::AffectDrawing(UiState& state) {
    if (!_interactable) state.alpha *= dimmedAlpha;
}

void Control::DrawOver(Painter& painter) {
    // The stronger light counts, not the sum: hovered and fully pressed gives 0.12.
    const float light = std::max(_hover.Value() * hoverLight, _press.Value() * pressLight);
    if (light == 0 || !_interactable || !painter.state.interactable) return;
    if (const Ref<Image> plate = GetComponent<Image>()) {
        painter.Draw({GetWidget().Box(), Colors::White.WithAlpha(light), plate->Radius()});
    }
}

} // namespace rz
