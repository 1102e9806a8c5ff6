#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Gives every button and toggle its click; the one beside the AudioManager serves them all.
class UIButtonClickSound : public Component {
public:
    void OnStart() override;

    BOOST_DESCRIBE_CLASS(UIButtonClickSound, (Component), (), (), ())
};

} // namespace rz
