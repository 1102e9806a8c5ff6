#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiComponent.h"

namespace rz {

// The base of what the player operates. It lights up under the mouse, and is dimmed while not interactable.
class Control : public UiComponent, public PointerHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, and so is every CanvasGroup above it.
    bool IsUsable() const;
    bool IsPressed() const { return _presses > 0; }
    bool HasKey(std::string_view name) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnHover(bool over) override { _hover.To(over); }
    void OnDisable() override;
    void AffectDrawing(UiState& state) override;
    void DrawOver(Painter& painter) override;

protected:
    // The first finger or key came down, or the last one went.
    virtual void OnPressedChanged(bool /*pressed*/) {}
    float PressAmount() const { return _press.Value(); }

    // SDL's names; each presses it as a finger would.
    std::vector<std::string> _key;

private:
    bool _interactable = true;
    int _presses = 0;
    Glide _press;
    Glide _hover;

    BOOST_DESCRIBE_CLASS(Control, (UiComponent), (), (_key), (_interactable))
};

} // namespace rz
