/*
 * Slides panels in and out so that opening one closes the rest. The selector finds a panel by its
 * id and asks it to move, while each panel keeps its own open flag and its one running slide.
 */
#include "app/widgets/UIPanelsSelector.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(PanelControl);
RZ_COMPONENT(UIPanelsSelector);

void PanelControl::Open() {
    isActive = true;
    SlideTo(openPosition);
}

void PanelControl::TryClose() {
    // Closing a panel that is already closed starts no slide.
    if (std::exchange(isActive, false)) SlideTo(closePosition);
}

void PanelControl::SlideTo(float position) {
    constexpr int yAxis = 1;
    constexpr float seconds = 0.5f;
    _slide.Kill();
    _slide = TweenLocalAxis(this, panelTransform, yAxis, position, seconds);
}

void UIPanelsSelector::ChangePanelState(int number) {
    Panel(number).isActive ? DisablePanel(number) : EnablePanel(number);
}

void UIPanelsSelector::EnablePanel(int number) {
    // Looked up before anything closes, so an unknown id throws with the panels still as they
    // were.
    PanelControl& chosen = Panel(number);
    for (const Ref<PanelControl>& panel : panels) panel->TryClose();
    chosen.Open();
}

void UIPanelsSelector::DisablePanel(int number) {
    Panel(number).TryClose();
}

PanelControl& UIPanelsSelector::Panel(int number) const {
    for (const Ref<PanelControl>& panel : panels) {
        if (panel->id == number) return *panel;
    }
    throw Error("{} has no panel {}", Object().name, number);
}

} // namespace rz
