#pragma once

#include "app/dialogs/BaseView.h"

namespace rz {

// Points an empty garage to the dealer.
class GarageView : public BaseView {
public:
    void OnEnable() override { UpdateView(); }
    void UpdateView() override;

private:
    Ref<SceneObject> buttonsSelectCar;
    Ref<SceneObject> arrowGoToBuyCar;

    BOOST_DESCRIBE_CLASS(GarageView, (BaseView), (), (), (buttonsSelectCar, arrowGoToBuyCar))
};

} // namespace rz
