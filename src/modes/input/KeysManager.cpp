/*
 * Opens or closes the key-mapping dialog through the dialog manager, and gives the opening a
 * callback that sets the time scale to 1.
 */
#include "modes/input/KeysManager.h"

#include "app/dialogs/IDialogManager.h"
#include "modes/input/KeyMappingDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

RZ_COMPONENT(KeysManager);

void KeysManager::OnCreate() {
    ClaimSingleton(ins);
}

void KeysManager::ShowUI(bool show) {
    if (show) return Dialogs().Open<KeyMappingDialog>(false, [] { Time::SetScale(1); });
    Dialogs().Close<KeyMappingDialog>();
}

} // namespace rz
