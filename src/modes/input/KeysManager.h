#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Shows the gamepad's key-mapping window. It lasts with the input hub.
class KeysManager : public Component {
public:
    static inline Ref<KeysManager> ins;

    void OnCreate() override;

    // Hiding it drops unsaved changes. However it closes, time runs again.
    void ShowUI(bool show);

private:
    BOOST_DESCRIBE_CLASS(KeysManager, (Component), (ShowUI), (), ())
};

} // namespace rz
