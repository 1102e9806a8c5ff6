#include "garage/cloning/MyCarItemForClone.h"

#include "backend/account/SocialManager.h"
#include "car/CarManager.h"
#include "economy/dealer/MyCarsDialog.h"
#include "garage/cloning/CloneProjectsDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

// A build without a creator was tuned before any log-in, in this garage: it is the player's own too. A car that came
// from another player always carries its creator.
bool IsPlayersBuild(const std::string& creator) {
    return creator.empty() || creator == SocialManager::PlayerID();
}

} // namespace

RZ_COMPONENT(MyCarItemForClone);

void MyCarItemForClone::Init(const SimpleCarData& entry) {
    carData = entry;
    // Its own photograph, where there is one: cars of one model differ only in their builds.
    carImage->SetTexture(MyCarsDialog::PictureOf(entry));
    carNameText->SetText(CarManager::ins->ModelName(entry.id));
    const std::optional<CarData> record = CarManager::ins->GetCarByGarageId(entry.GarageID);
    canClone = record && record->tuning && IsPlayersBuild(record->tuning->creator);
    cantClone->SetActive(!canClone);
}

void MyCarItemForClone::SelectCar() {
    if (canClone) Object().GetComponentInParent<CloneProjectsDialog>()->SelectCar(carData);
}

} // namespace rz
