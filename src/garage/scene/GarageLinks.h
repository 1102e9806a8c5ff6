#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Switches the garage's scene between the workshop and the showroom in which a profile's car stands.
class GarageLinks : public Component {
public:
    static inline Ref<GarageLinks> ins;

    void OnCreate() override { ClaimSingleton(ins); }

    void EnableShowRoom(bool active);
    void EnableGarage(bool active);

private:
    Ref<SceneObject> showRoom;
    Ref<SceneObject> garageGo;

    BOOST_DESCRIBE_CLASS(GarageLinks, (Component), (), (), (showRoom, garageGo))
};

} // namespace rz
