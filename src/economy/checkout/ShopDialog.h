#pragma once

#include "garage/hub/TuningEditorDialog.h"

namespace rz {

class Label;
class Template;

// The checkout: lists the cart, and buys the working copy, throws it away or goes back to the hub.
class ShopDialog : public TuningEditorDialog {
public:
    void OnStart() override { Init(); }

    // Shows the cart and the car as the working copy now stands. With nothing to buy it returns to the hub.
    void Init();
    int CalculateGoldCost() const;
    void Buy();
    void RevertCarAndCloseDialog();

private:
    std::shared_ptr<Template> shopItemViewPrefab;
    Ref<SceneObject> content;
    Ref<Label> totalCostText;

    BOOST_DESCRIBE_CLASS(ShopDialog, (TuningEditorDialog), (Buy, RevertCarAndCloseDialog), (),
                         (shopItemViewPrefab, content, totalCostText))
};

} // namespace rz
