#include "garage/cloning/MyCarItemForClone.h"

#include "backend/account/SocialManager.h"
#include "car/CarManager.h"
#include "garage/cloning/CloneProjectsDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(MyCarItemForClone);

void MyCarItemForClone::Init(const SimpleCarData& entry) {
    carData = entry;
    carImage->SetTexture(CarManager::GetDefaultCarSprite(entry.id));
    carNameText->SetText(CarManager::ins->ModelName(entry.id));
    const std::optional<CarData> record = CarManager::ins->GetCarByGarageId(entry.GarageID);
    canClone = record && record->tuning && record->tuning->creator == SocialManager::PlayerID();
    cantClone->SetActive(!canClone);
}

void MyCarItemForClone::SelectCar() {
    if (canClone) Object().GetComponentInParent<CloneProjectsDialog>()->SelectCar(carData);
}

} // namespace rz
