#pragma once

#include "platform/scene/Component.h"

namespace rz {

// The ears. Of several, the one enabled last hears; with none, the main camera does.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(AudioListener, (Component), (), (), ())
};

} // namespace rz
