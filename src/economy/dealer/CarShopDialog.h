/*
 * Declares the dealer's screen, which fills itself from CarManager on opening and on each
 * UpdateView. The dialog stores no car of its own: browsing, buying and unlocking act on the one
 * that CarManager has selected.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class CanvasGroup;
class Label;

// The dealer: one car of the catalogue at a time, with its prices or its lock.
class CarShopDialog : public BaseDialog {
public:
    void OnOpen(const Params&) override { UpdateView(); }
    void UpdateView() override;
    void BackButtonActions() override;

    void SpawnFirstCar();
    void NextCar();
    void PreviousCar();
    void BuyCarForGold();
    void BuyCarForMoney();
    void UnlockSelectedCarForGold();

private:
    // Handed to CarManager with each car to spawn, first, next or previous.
    Vector3 carSpawnPosition;
    // Of these two, the one shown depends on whether the discount is above 0.
    Ref<SceneObject> normalCostPanel;
    Ref<SceneObject> discountCostPanel;
    // The level reached or an earlier unlock shows the first, otherwise the second.
    Ref<SceneObject> carBuyPanel;
    Ref<SceneObject> carLockPanel;
    Ref<Label> moneyCost;
    Ref<Label> goldCost;
    Ref<Label> oldGoldCost;
    Ref<Label> discount;
    Ref<Label> newCostWithDiscount;
    Ref<Label> carName;
    Ref<Label> carCounterText;
    Ref<Label> carUnlockLevel;
    Ref<Label> unlockNowCost;
    // Locked while the car loads.
    Ref<CanvasGroup> _offer;
    Ref<SceneObject> _emptyNote;

    BOOST_DESCRIBE_CLASS(CarShopDialog, (BaseDialog),
                         (NextCar, PreviousCar, BuyCarForGold, BuyCarForMoney, UnlockSelectedCarForGold), (),
                         (carSpawnPosition, normalCostPanel, discountCostPanel, carBuyPanel, carLockPanel, moneyCost,
                          goldCost, oldGoldCost, discount, newCostWithDiscount, carName, carCounterText, carUnlockLevel,
                          unlockNowCost, _offer, _emptyNote))
};

} // namespace rz
