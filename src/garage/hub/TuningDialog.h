/*
 * Declares the hub's controls and the state behind them. `carForSale` and `CarIsHidden` repeat
 * what the tuned build says; OnStart reads them from it, and the toggles write their changes back.
 * Replacing the build therefore calls for another OnStart.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;
class Slider;

// The tuning hub, from which every editor opens. A changed car leaves it only through the checkout.
class TuningDialog : public BasePopUpDialog {
public:
    // Must bear being run more than once on the same window, as loading a build calls it again.
    void OnStart() override;
    void BackButtonActions() override;

    void OpenPaintDialog();
    void OpenDetailsDialog();
    void OpenRimsDialog();
    void OpenSuspensionSettingsDialog();
    void OpenEngineSoundDialog();
    void OpenVinylsDialog();
    void OpenAccessoriesDialog();
    void OpenRimsEditorDialog();
    void OpenCloningDialog();

    // One build a car, kept on this device.
    void SaveBuild();
    // Only asks; LoadLastBuildSucces does the loading after the player agrees.
    void LoadLastBuild();
    void LoadLastBuildSucces();

    // Turns the sale on or off by the present state, so two calls cancel out, except that the
    // price starts again from the least.
    void SetupCarForSale();
    void OnUpdatePrice(float value);
    // Corrects the build's price as well as showing it.
    void UpdatePricesSlider();
    void HideCarFromOtherUsers();

private:
    // The body is in the .cpp, so only code there can use it with a new editor.
    template <class Editor>
    void SwitchTo();
    void ShowCart();

    Ref<SceneObject> buttonShop;
    Ref<Label> _cartCount;
    Ref<SceneObject> cloneCarButton;
    // Follows from the build's price being above 0.
    bool carForSale = false;
    Ref<SceneObject> carForSaleCheckbox;
    Ref<SceneObject> carForSalePanel;
    Ref<SceneObject> forSaleButton;
    Ref<SceneObject> pricePanel;
    Ref<Slider> carTradePriceSlider;
    Ref<Label> minPriceTrade;
    Ref<Label> maxPriceTrade;
    Ref<Label> currentPriceTrade;
    bool CarIsHidden = false;
    Ref<SceneObject> hideSocialCheckbox;
    Ref<SceneObject> socialPanel;

    BOOST_DESCRIBE_CLASS(TuningDialog, (BasePopUpDialog),
                         (OpenPaintDialog, OpenDetailsDialog, OpenRimsDialog, OpenSuspensionSettingsDialog,
                          OpenEngineSoundDialog, OpenVinylsDialog, OpenAccessoriesDialog, OpenRimsEditorDialog,
                          OpenCloningDialog, SaveBuild, LoadLastBuild, SetupCarForSale, OnUpdatePrice,
                          HideCarFromOtherUsers),
                         (),
                         (buttonShop, _cartCount, cloneCarButton, carForSale, carForSaleCheckbox, carForSalePanel,
                          forSaleButton, pricePanel, carTradePriceSlider, minPriceTrade, maxPriceTrade,
                          currentPriceTrade, CarIsHidden, hideSocialCheckbox, socialPanel))
};

} // namespace rz
