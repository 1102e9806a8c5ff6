#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Switches its object off on the phones that it names.
class DisableObjectByPlatform : public Component {
public:
    bool disableIfAndroid = false;
    bool disableIfIos = false;

    void OnStart() override;

    BOOST_DESCRIBE_CLASS(DisableObjectByPlatform, (Component), (disableIfAndroid, disableIfIos), (), ())
};

} // namespace rz
