/*
 * Switches the overlay and its waiting text on and off.
 */
#include "app/navigation/LoadingScreen.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(LoadingScreen);

void LoadingScreen::OnCreate() {
    // Only the instance that claims `ins` is kept across scenes.
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void LoadingScreen::Show() {
    loadingScreen->SetEnabled(true);
}

// Calls to Show are not counted, so one Hide ends them all.
void LoadingScreen::Hide() {
    loadingScreen->SetEnabled(false);
    HideWaitText();
}

void LoadingScreen::ShowWithDelay(float delay) {
    Show();
    // The delay applies to hiding, not to showing. Hide is called by name, so it has to stay in
    // the described methods.
    Invoke("Hide", delay);
}

void LoadingScreen::ShowWaitText(const std::string& text) {
    waitTextLabel->SetEnabled(true);
    waitTextLabel->SetTranslated(text);
}

void LoadingScreen::HideWaitText() {
    waitTextLabel->SetEnabled(false);
}

} // namespace rz
