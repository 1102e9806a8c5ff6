#pragma once

#include "garage/decals/DecalSide.h"
#include "platform/scene/Component.h"

namespace rz {

// Puts the edited decal on one surface.
class ChangeDecalPlaceButton : public Component {
public:
    void OnClick();

private:
    DecalPlacement place = DecalPlacement::BODY;

    BOOST_DESCRIBE_CLASS(ChangeDecalPlaceButton, (Component), (OnClick), (), (place))
};

} // namespace rz
