#include "garage/scene/GarageStarter.h"

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/menu/MainMenuDialog.h"
#include "app/navigation/INavigationManager.h"
#include "app/navigation/LoadingView.h"
#include "car/CarManager.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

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

} // namespace rz
