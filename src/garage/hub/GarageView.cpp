/*
 * Shows either the car selection buttons or the arrow, by whether the garage holds at least one
 * car.
 */
#include "garage/hub/GarageView.h"

#include "car/CarManager.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(GarageView);

void GarageView::UpdateView() {
    const bool hasCars = CarManager::ins->GetGarageCarsCount() > 0;
    buttonsSelectCar->SetActive(hasCars);
    arrowGoToBuyCar->SetActive(!hasCars);
}

} // namespace rz
