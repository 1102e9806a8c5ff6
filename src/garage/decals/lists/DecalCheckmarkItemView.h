#pragma once

#include "garage/decals/lists/DecalTile.h"

namespace rz {

// A decal that can be ticked.
class DecalCheckmarkItemView : public DecalTile {
public:
    bool isSelected = false;

    void OnClick() { SelectDeselect(!isSelected); }
    void SelectDeselect(bool select);

private:
    Ref<SceneObject> checkMark;

    BOOST_DESCRIBE_CLASS(DecalCheckmarkItemView, (DecalTile), (isSelected, OnClick), (), (checkMark))
};

} // namespace rz
