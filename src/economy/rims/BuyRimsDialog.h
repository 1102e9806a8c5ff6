#pragma once

#include "app/dialogs/BaseDialog.h"
#include "garage/details/WheelCatalogue.h"

namespace rz {

class Label;
class RimItemView;
class Template;

// Sells stock rims straight onto the owned car, past the checkout.
class BuyRimsDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;
    void UpdateView() override;
    // To the garage, or to the hub while other changes are still unpaid.
    void BackButtonActions() override;

    // Only the shown car changes.
    void SelectRim(int id);
    // Whether the owned car wears it.
    bool IsSelectedRim(int id) const;
    void BuySelectedRimForMoney();
    void BuySelectedRimForGold();

private:
    void Buy(std::string_view currency, int RimsInfo::* price);

    std::vector<RimsInfo> rims;
    std::optional<RimsInfo> selectedRim;
    std::vector<Ref<RimItemView>> _cells;
    std::shared_ptr<Template> viewPrefab;
    Ref<SceneObject> Content;
    Ref<SceneObject> buyPanel;
    Ref<SceneObject> _fittedNote;
    Ref<Label> _name;
    Ref<Label> _money;
    Ref<Label> _gold;
    Ref<Label> costMoneyText;
    Ref<Label> costGoldText;

    BOOST_DESCRIBE_CLASS(BuyRimsDialog, (BaseDialog), (BuySelectedRimForMoney, BuySelectedRimForGold), (),
                         (selectedRim, viewPrefab, Content, buyPanel, _fittedNote, _name, _money, _gold, costMoneyText,
                          costGoldText))
};

} // namespace rz
