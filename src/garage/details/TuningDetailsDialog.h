#pragma once

#include "economy/checkout/TuningDetailStates.h"
#include "garage/hub/TuningEditorDialog.h"

namespace rz {

class Image;
class Label;
struct CarTuningData;
struct RimsInfo;

// Steps through the stock parts of the car: a row of buttons chooses the item, and two arrows change it.
class TuningDetailsDialog : public TuningEditorDialog {
public:
    void OnOpen(const Params&) override { UpdateView(); }
    void UpdateView() override;

    void ChangeState(TuningDetailStates state);
    void Next() { Step(1); }
    void Previous() { Step(-1); }

private:
    void Step(int way);
    void ChangeRimsPlus(CarTuningData& tuning) const;
    void ChangeRimsMinus(CarTuningData& tuning) const;
    bool IsBlockedRim(int id) const;
    void ShowChoice();
    void ShowWheelPart(const std::vector<RimsInfo>& catalogue, int id);

    TuningDetailStates currentState = TuningDetailStates::NONE;
    // The stock rims that a car with `blockSlabsRims` may not wear.
    std::vector<int> slabsRims;
    Ref<SceneObject> detailContinentalKit;
    Ref<SceneObject> detailVisor;
    Ref<SceneObject> detailCooler;
    Ref<SceneObject> detailwheelArc;
    Ref<SceneObject> bed;
    Ref<SceneObject> interior;
    Ref<SceneObject> _arrowButtonLeft;
    Ref<SceneObject> _arrowButtonRight;
    Ref<Image> _picture;
    Ref<Label> _choice;
    Ref<SceneObject> _priceTag;
    Ref<Label> _price;

    BOOST_DESCRIBE_CLASS(TuningDetailsDialog, (TuningEditorDialog), (ChangeState, Next, Previous), (),
                         (currentState, slabsRims, detailContinentalKit, detailVisor, detailCooler, detailwheelArc, bed,
                          interior, _arrowButtonLeft, _arrowButtonRight, _picture, _choice, _priceTag, _price))
};

} // namespace rz
