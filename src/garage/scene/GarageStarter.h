#pragma once

#include "platform/scene/Component.h"

namespace rz {

BOOST_DEFINE_ENUM_CLASS(GarageStarterState, GARAGE, AUTODEALER);

// Sets the garage up when its scene has loaded.
class GarageStarter : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    GarageStarterState state = GarageStarterState::GARAGE;
    double bareSince = -1;

    BOOST_DESCRIBE_CLASS(GarageStarter, (Component), (), (), (state))
};

} // namespace rz
