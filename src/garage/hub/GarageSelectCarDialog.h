#pragma once

#include "app/dialogs/BaseDialog.h"
#include "economy/dealer/ShopCarData.h"

namespace rz {

class Label;

// The garage: the player leafs through their cars here, and leaves for the tuning hub, the dealer or an event.
class GarageSelectCarDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;
    void UpdateView() override;
    void BackButtonActions() override;

    void NextCar();
    void PreviousCar();
    void OpenCarsList();
    void OpenPhotoDialog();
    void OpenTuningDialog();
    void OpenSellCar();
    void OpenCarShop();
    void GoToMap();
    // Shows the best discount among the cars that the player's level has opened.
    void FindDiscount();

private:
    Ref<Label> carsCountText;
    Ref<Label> _carName;
    Ref<SceneObject> _selectCarButtons;
    Ref<SceneObject> _tuningCars;
    Ref<SceneObject> _mapButton;
    Ref<SceneObject> _photoButton;
    Ref<SceneObject> sellCarButton;
    Ref<SceneObject> discountIcon;
    Ref<Label> carDiscountPercent;
    ShopCarData discountCar;

    BOOST_DESCRIBE_CLASS(GarageSelectCarDialog, (BaseDialog),
                         (NextCar, PreviousCar, OpenCarsList, OpenPhotoDialog, OpenTuningDialog, OpenSellCar,
                          OpenCarShop, GoToMap),
                         (),
                         (carsCountText, _carName, _selectCarButtons, _tuningCars, _mapButton, _photoButton,
                          sellCarButton, discountIcon, carDiscountPercent, discountCar))
};

} // namespace rz
