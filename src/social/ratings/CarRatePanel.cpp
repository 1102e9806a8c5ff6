/*
 * Shows the current car's name and marks, looking the marks up by the car's GarageID in
 * SocialManager.
 */
#include "social/ratings/CarRatePanel.h"

#include "backend/account/SocialManager.h"
#include "car/CarManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(CarRatePanel);

void CarRatePanel::UpdateView() {
    const CarData& car = CarManager::ins->currentCarData;
    carNameText->SetText(CarManager::ins->ModelName(car.carID));
    const CarRate* rate = SocialManager::ins->GetUserCarRate(car.GarageID);
    // A car with no record and one with an empty list look the same: zeros everywhere, which also
    // clears the previous car's values.
    if (!rate || rate->rates.empty()) {
        rateValueText->SetText("0");
        rateFill->SetFill(0);
        commentsCountText->SetText("0");
        ratesCountText->SetText("0");
        return;
    }
    // The fill takes the fraction and the text the mean: marks 5, 4 and 4 fill about 0.87 and read
    // "4.3".
    rateFill->SetFill(rate->RatingInPercents());
    rateValueText->SetText(fmt::format("{:.1f}", rate->CalculateRating()));
    commentsCountText->SetText(std::to_string(rate->CommentsCount()));
    ratesCountText->SetText(std::to_string(rate->RatesCount()));
}

} // namespace rz
