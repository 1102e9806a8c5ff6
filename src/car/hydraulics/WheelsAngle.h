#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace rz {

class BackSuspensionController;

// Tilts the two rear arms by the difference of their lifts.
class WheelsAngle : public Component {
public:
    Ref<BackSuspensionController> left;
    Ref<BackSuspensionController> right;
    float percent = 1;

    void OnFrame() override;

private:
    float LiftOf(const BackSuspensionController& arm) const;

    // How much further the left is lifted than the right.
    std::optional<float> _lead;

    BOOST_DESCRIBE_CLASS(WheelsAngle, (Component), (left, right, percent), (), ())
};

} // namespace rz
