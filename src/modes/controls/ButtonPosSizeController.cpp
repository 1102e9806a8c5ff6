/*
 * Keeps track of which editable control is selected and applies work to the whole group. Draggers
 * call Select, each frame's pinch goes to the selected control, and saving or resetting walks the
 * enabled savers below this object.
 */
#include "modes/controls/ButtonPosSizeController.h"

#include "data/settings/ISettingsAssistant.h"
#include "modes/controls/ButtonPosSaver.h"
#include "platform/input/Gesture.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(ButtonPosSizeController);

std::vector<Ref<ButtonPosSaver>> ButtonPosSizeController::Buttons() const {
    auto buttons = Object().GetComponentsInChildren<ButtonPosSaver>();
    std::erase_if(buttons, [](const Ref<ButtonPosSaver>& button) { return !button->Enabled(); });
    return buttons;
}

void ButtonPosSizeController::OnFrame() {
    const float pinch = Gesture::OfThisFrame(Gesture::Fingers::All).pinch;
    // A pinch is a factor for this frame, and 1 means no change. Factors multiply up over frames
    // until Place stops them at its limits.
    if (selectedButton && pinch != 1) selectedButton->SetupSize(pinch);
}

void ButtonPosSizeController::Select(ButtonPosSaver& button) {
    // The old selection is cleared first, so selecting the same control again leaves it
    // highlighted.
    if (selectedButton) selectedButton->ShowSelected(false);
    selectedButton = button;
    button.ShowSelected(true);
}

void ButtonPosSizeController::SaveAllButtons() {
    // One transaction covers the writes of all the buttons.
    Settings().Transact([this] {
        for (const Ref<ButtonPosSaver>& button : Buttons()) button->SaveButtonPosAndSize();
    });
}

void ButtonPosSizeController::SetupDefaults() {
    for (const Ref<ButtonPosSaver>& button : Buttons()) button->SetDefaultPosAndSize();
}

} // namespace rz
