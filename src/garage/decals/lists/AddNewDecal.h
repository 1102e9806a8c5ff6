#pragma once

#include "platform/scene/Component.h"

namespace rz {

// The first tile of the decal list.
class AddNewDecal : public Component {
public:
    void OnClick();

    BOOST_DESCRIBE_CLASS(AddNewDecal, (Component), (OnClick), (), ())
};

} // namespace rz
