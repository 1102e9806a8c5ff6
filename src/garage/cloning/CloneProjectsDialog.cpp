/*
 * Lists the garage's cars and copies the chosen one's decals, accessories or both onto the car
 * that was spawned last. The MyCarItemForClone entries call SelectCar; the two toggles decide what
 * is copied, and with both off nothing is.
 */
#include "garage/cloning/CloneProjectsDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/records/CompleteRecord.h"
#include "garage/accessories/AccessoriesManager.h"
#include "garage/cloning/MyCarItemForClone.h"
#include "garage/decals/NewDecalsManager.h"
#include "garage/hub/TuningDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {

RZ_COMPONENT(CloneProjectsDialog);

void CloneProjectsDialog::OnOpen(const Params&) {
    for (const SimpleCarData& entry : CarManager::ins->SimpleCarDataList()) {
        prefabCar->Instantiate(content).GetComponent<MyCarItemForClone>()->Init(entry);
    }
}

void CloneProjectsDialog::BackButtonActions() {
    Close();
    Dialogs().Open<TuningDialog>();
}

void CloneProjectsDialog::SelectCar(const SimpleCarData& entry) {
    std::optional<CarData> record = CarManager::ins->GetCarByGarageId(entry.GarageID);
    // A car that is not found in the garage, or has no stored tuning, has nothing to copy.
    if (!record || !record->tuning) return;
    CarSettings& car = *CarManager::ins->lastSpawnedCar;
    // Comes before both copies, as they read the record.
    CompleteRecord(*record, car.carData);
    // Before the decals, which may lie on them.
    if (cloneAccessories) AccessoriesManager::ins->CloneAccessories(car, *record);
    if (cloneDecals) NewDecalsManager::ins->CloneDecalsFromOtherCarGarageTuning(*record, car);
}

} // namespace rz
