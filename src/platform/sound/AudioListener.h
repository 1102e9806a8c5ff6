#pragma once

#include "platform/scene/Component.h"

namespace rz {

// The ears, usually on the camera. Of several, the one enabled last hears; with none, no sound has a place.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(AudioListener, (Component), (), (), ())
};

} // namespace rz
