#pragma once

#include "garage/decals/DecalAtlas.h"
#include "platform/scene/Component.h"

namespace rz {

class Label;

// A decal of the catalogue, with its price.
class AddNewDecalButton : public Component {
public:
    void Init(const ShopDecalData& entry, int cost);
    void OnClick();

private:
    ShopDecalData decal;
    Ref<Image> image;
    Ref<Label> _cost;

    BOOST_DESCRIBE_CLASS(AddNewDecalButton, (Component), (OnClick), (), (decal, image, _cost))
};

} // namespace rz
