#pragma once

#include "app/dialogs/BaseDialog.h"
#include "social/profiles/SocialProfile.h"
#include "social/trading/CarBuyOffer.h"

namespace rz {

class CarTradingOffersDialog;
class Image;
class Label;
class Toggle;

// One offer in the offers window.
class OfferItemView : public Component {
public:
    CarBuyOffer offer;
    bool IsInbox = false;
    bool isCompleted = false;
    // Whether `offer` holds the whole car, and not only its names.
    bool hasRecord = false;
    std::optional<SocialProfile> profile;

    void Init(const CarBuyOffer& shown, bool inbox, bool completed, CarTradingOffersDialog& owner);
    void Select();
    void ShowSelected(bool selected);

private:
    Ref<Image> avatarImage;
    Ref<Image> carImage;
    Ref<Label> nicknameText;
    Ref<Label> carIdText;
    Ref<Label> priceText;
    Ref<SceneObject> checkbox;
    Ref<CarTradingOffersDialog> dialog;

    BOOST_DESCRIBE_CLASS(OfferItemView, (Component), (IsInbox, isCompleted, hasRecord, Select), (),
                         (avatarImage, carImage, nicknameText, carIdText, priceText, checkbox))
};

// The offers that the player received and sent, and the cars they bought. The car of the selected one stands in the
// showroom, once it is loaded: the lists only name the cars.
class CarTradingOffersDialog : public BasePopUpDialog {
public:
    bool MyInbox = true;
    Ref<OfferItemView> selectedItem;

    void OnOpen(const Params& param) override;
    void OnDialogClose() override;
    void SelectInbox();
    void SelectSent();
    void SelectRow(OfferItemView& row);
    void SellThisCar();
    void DeleteSelectedRequest();
    void CancelOffer();
    void GetCar();

private:
    void AddRow(const CarBuyOffer& offer, bool inbox, bool completed);
    void FillInbox();
    void FillSent();
    void UpdateButtons(OfferType kind);
    void UpdateTabs();
    void ShowCar();
    // Once the backend has taken a step for the selected offer.
    void Finished(const std::string& offerID);
    bool Selected() const { return selectedItem.Get() != nullptr; }

    Ref<OfferItemView> rowTemplate;
    std::vector<Ref<OfferItemView>> inboxItemViews;
    std::vector<Ref<OfferItemView>> sentItemViews;
    Ref<SceneObject> inboxContent;
    Ref<SceneObject> sentContent;
    Ref<Label> selectedPriceText;
    Ref<SceneObject> infoPanel;
    Ref<SceneObject> costPanel;
    Ref<SceneObject> missingCarNotice;
    Ref<SceneObject> sellButton;
    Ref<SceneObject> deleteButton;
    Ref<SceneObject> goldBackButton;
    Ref<SceneObject> getCarButton;
    Ref<Toggle> inboxTab;
    Ref<Toggle> sentTab;
    Ref<SceneObject> inboxPanel;
    Ref<SceneObject> sentPanel;
    Ref<SceneObject> noInbox;
    Ref<SceneObject> noSent;
    Ref<SceneObject> loading;
    OfferType _kind = OfferType::NONE;
    bool _showedCar = false;

    BOOST_DESCRIBE_CLASS(CarTradingOffersDialog, (BasePopUpDialog),
                         (MyInbox, SelectInbox, SelectSent, SellThisCar, DeleteSelectedRequest, CancelOffer, GetCar),
                         (),
                         (rowTemplate, inboxContent, sentContent, selectedPriceText, infoPanel, costPanel,
                          missingCarNotice, sellButton, deleteButton, goldBackButton, getCarButton, inboxTab, sentTab,
                          inboxPanel, sentPanel, noInbox, noSent, loading))
};

} // namespace rz
