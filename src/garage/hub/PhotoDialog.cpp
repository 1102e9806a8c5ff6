/*
 * Going back ends the underside view and returns time to normal speed, so that neither is carried
 * over into the garage.
 */
#include "garage/hub/PhotoDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "car/CarManager.h"
#include "garage/hub/GarageSelectCarDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

RZ_COMPONENT(PhotoDialog);

void PhotoDialog::BackButtonActions() {
    CarManager::ins->ShowCarBottomAndFreeze(false);
    Dialogs().Open<GarageSelectCarDialog>();
    Time::SetScale(1);
    Close();
}

} // namespace rz
