#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Gives a new car's undercarriage and bed frames their shared materials. The rig names the shared meshes itself.
class SuspensionModelsLoader : public Component {
public:
    // After the CarSettings on its object.
    static constexpr int ExecutionOrder = 1;

    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(SuspensionModelsLoader, (Component), (), (), ())
};

} // namespace rz
