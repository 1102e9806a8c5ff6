#pragma once

#include "platform/scene/Component.h"

namespace rz {

class TrafficLightVisuals;

// Changes between stop and go every `changeColorTime` seconds, the first of which is orange.
class TrafficLight : public Component {
public:
    float changeColorTime = 5;
    float nextChange = 0;
    bool stop = false;
    Ref<TrafficLightVisuals> visuals;

    void OnFrame() override;
    void ChangeColor();

    BOOST_DESCRIBE_CLASS(TrafficLight, (Component), (changeColorTime, nextChange, stop, visuals, ChangeColor), (), ())
};

} // namespace rz
