/*
 * Loads, places and stores one on-screen control, and lets a finger drag it when it is an editable
 * copy. Loading, dragging, pinching and resetting all go through Place, which limits the scale and
 * pulls an active control back onto the screen. The object's own position and scale are the
 * working state, and saving reads them from there.
 */
#include "modes/controls/ButtonPosSaver.h"

#include "data/settings/ISettingsAssistant.h"
#include "modes/controls/ButtonPosSizeController.h"
#include "platform/display/Screen.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Theme.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandler.h"

namespace rz {
namespace {

constexpr float smallest = 0.6f;
constexpr float largest = 2;

// Lives on the saver's own object. The finger that began a drag last is the one that moves the
// control, so two fingers on it do not add up their movements.
class ButtonDragger final : public Component, public DragHandler {
public:
    bool DragsAtOnce() const override { return true; }

    void OnDragBegin(const PointerEvent& event) override {
        _finger = event.pointer;
        Object().GetComponentInParent<ButtonPosSizeController>()->Select(*GetComponent<ButtonPosSaver>());
    }

    void OnDrag(const PointerEvent& event) override {
        if (event.pointer == _finger) GetComponent<ButtonPosSaver>()->MoveBy(event.delta);
    }

private:
    int _finger = 0;
};

} // namespace

RZ_COMPONENT(ButtonPosSaver);

void ButtonPosSaver::OnCreate() {
    _screenSize = Screen::Size();
    if (!isSaver) return;
    Object().AddComponent<ButtonDragger>();
    for (SceneObject* child : Object().Children()) child->GetOrAddComponent<CanvasGroup>().takesTouches = false;
    ShowSelected(false);
}

void ButtonPosSaver::OnFrame() {
    // Place fitted the control to the old screen's edges, so the stored place is applied afresh.
    if (std::exchange(_screenSize, Screen::Size()) != Screen::Size()) LoadButtonPos();
}

Vector2 ButtonPosSaver::DefaultSize() const {
    const Widget& widget = *GetComponent<Widget>();
    return {widget.Width().value, widget.Height().value};
}

void ButtonPosSaver::LoadButtonPos() {
    _placed = true;
    const auto stored = Settings().GetUIButtonPos(buttonType);
    // Reverses the saving: a stored width of 300 over a default of 200 gives scale 1.5. With
    // nothing stored, or a number that is not finite, the control stays as it is.
    if (stored && IsFinite({stored->pos, stored->size.x})) Place(stored->pos, stored->size.x / DefaultSize().x);
}

void ButtonPosSaver::SaveButtonPosAndSize() {
    // Without this, a control that has not started would store the template's place over the
    // player's.
    if (!_placed) LoadButtonPos();
    Settings().SetUIButtonPos(buttonType, {Vector2(Object().LocalPosition()), DefaultSize() * Object().LocalScale().x});
}

void ButtonPosSaver::SetupSize(float factor) {
    Place(Vector2(Object().LocalPosition()), Object().LocalScale().x * factor);
}

void ButtonPosSaver::Place(Vector2 position, float scale) {
    _placed = true;
    Object().SetLocalScale(Vector3(glm::clamp(scale, smallest, largest)));
    Object().SetLocalPosition({position, 0});
    if (!Object().ActiveInHierarchy()) return;
    const Rect shown = GetComponent<Widget>()->ScreenRect();
    // The far edge is applied first, so a control larger than the screen ends at 0. On a screen
    // 1000 wide, a control 100 wide at 950 goes to 900; at a canvas scale of 2, those -50 pixels
    // become -25 local units.
    const Vector2 onScreen = glm::max(glm::min(shown.position, Screen::Size() - shown.size), 0.0f);
    Object().SetLocalPosition({position + (onScreen - shown.position) / Canvas::ScreenScale(), 0});
}

void ButtonPosSaver::ShowSelected(bool selected) {
    ApplyStyle(Object(), selected ? "movableSelected" : "movable");
}

void ButtonPosSaver::MoveBy(Vector2 screenPixels) {
    Place(Vector2(Object().LocalPosition()) + screenPixels / Canvas::ScreenScale(), Object().LocalScale().x);
}

} // namespace rz
