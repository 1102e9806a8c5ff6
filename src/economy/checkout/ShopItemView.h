/*
 * Declares a cart row that keeps its product and its dialog from UpdateInfo for a later
 * RemoveTuning.
 */
#pragma once

#include "economy/checkout/TuningProduct.h"
#include "platform/scene/Component.h"

namespace rz {

class Image;
class Label;
class ShopDialog;

// A row of the cart.
class ShopItemView : public Component {
public:
    void UpdateInfo(const TuningProduct& row, ShopDialog& dialog);
    void RemoveTuning();

private:
    // A copy, because Init empties the cart that the row came from.
    TuningProduct product;
    Ref<ShopDialog> shopDialog;
    Ref<Label> NameText;
    Ref<Label> CosText;
    Ref<Image> img;
    Ref<SceneObject> goldIcon;

    BOOST_DESCRIBE_CLASS(ShopItemView, (Component), (RemoveTuning), (), (NameText, CosText, img, goldIcon))
};

} // namespace rz
