#include "garage/scene/GarageStarter.h"

#include "app/MainBootstrapper.h"
#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/menu/MainMenuDialog.h"
#include "app/navigation/INavigationManager.h"
#include "app/navigation/LoadingView.h"
#include "car/CarManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

namespace {

// Longer than any hand-over between two windows.
constexpr double bareSeconds = 1;

} // namespace

RZ_COMPONENT(GarageStarter);

void GarageStarter::OnStart() {
    if (state != GarageStarterState::GARAGE) return;
    CarManager::ins->LoadCurrentCarIndex();
    CarManager::ins->SpawnCurrentCarGarage();
    // A return to the garage brings its own window, except after an update, which would leave the screen bare.
    if (UIManager::ins->uiparams != UIParams::MAIN_MENU && !Navigation().HasParam("LoadingScreen")) return;
    Dialogs().Close<LoadingView>();
    Dialogs().Open<MainMenuDialog>();
}

// Some paths close the last window without opening another, as when the settings close while a window that they
// opened fades in. However it happens, a bare garage would leave the player stuck: the menu comes back.
void GarageStarter::OnFrame() {
    if (state != GarageStarterState::GARAGE) return;
    if (!Dialogs().OpenedDialogs().empty() || MainBootstrapper::blockAllInput()) {
        bareSince = -1;
    } else if (bareSince < 0) {
        bareSince = Time::UnscaledNow();
    } else if (Time::UnscaledNow() - bareSince >= bareSeconds) {
        bareSince = -1;
        Dialogs().Open<MainMenuDialog>();
    }
}

} // namespace rz
