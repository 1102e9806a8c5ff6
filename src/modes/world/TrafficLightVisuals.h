/*
 * Turns each phase of TrafficLight into a full set of lamp states, passed through Show.
 */
#pragma once

#include "platform/scene/Component.h"

namespace rz {

// The three lamps of a traffic light.
class TrafficLightVisuals : public Component {
public:
    Ref<SceneObject> green;
    Ref<SceneObject> orange;
    Ref<SceneObject> red;

    void SetGreen() { Show(true, false, false); }
    void SetOrange() { Show(false, true, false); }
    // Comes between red and green, while orange alone comes between green and red.
    void SetRedOrange() { Show(false, true, true); }
    void SetRed() { Show(false, false, true); }

private:
    void Show(bool greenOn, bool orangeOn, bool redOn);

    BOOST_DESCRIBE_CLASS(TrafficLightVisuals, (Component), (green, orange, red), (), ())
};

} // namespace rz
