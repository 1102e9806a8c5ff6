#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Shows a ping as one of four pictures, of which the fourth is the best, or as none.
class PingIndicatorImage : public Component {
public:
    // In milliseconds.
    void Updateindicator(int ping);

private:
    Ref<SceneObject> indicator1, indicator2, indicator3, indicator4;

    BOOST_DESCRIBE_CLASS(PingIndicatorImage, (Component), (), (), (indicator1, indicator2, indicator3, indicator4))
};

} // namespace rz
