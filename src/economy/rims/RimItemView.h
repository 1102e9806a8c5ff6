#pragma once

#include "platform/scene/Component.h"

namespace rz {

class BuyRimsDialog;
class Image;
class Label;
struct RimsInfo;

// A cell of the rim shop.
class RimItemView : public Component {
public:
    int id = 0;

    void SetView(BuyRimsDialog& dialog, const RimsInfo& rim);
    void ShowState(bool purchased, bool selected);
    void SelectRims();

private:
    Ref<BuyRimsDialog> rimsDialog;
    Ref<Image> image;
    Ref<SceneObject> selectIcon;
    // The price, shown until the rim is purchased.
    Ref<SceneObject> PurchasedPanel;
    Ref<Label> _price;
    Ref<SceneObject> _fittedMark;

    BOOST_DESCRIBE_CLASS(RimItemView, (Component), (id, SelectRims), (),
                         (image, selectIcon, PurchasedPanel, _price, _fittedMark))
};

} // namespace rz
