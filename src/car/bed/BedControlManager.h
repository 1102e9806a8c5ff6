#pragma once

#include "car/bed/BedTypes.h"
#include "platform/scene/Component.h"

namespace rz {

class BedDanceController;

// Hands the on-screen bed buttons on to the player's car.
class BedControlManager : public Component {
public:
    static inline Ref<BedControlManager> ins;

    // Empty when the player has no car, or it has no bed.
    static Ref<BedDanceController> PlayersBed();

    void PressedButton(BedControls control, BedMoves move);
    void ButtonUp(BedControls control, BedMoves move);

    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(BedControlManager, (Component), (), (), ())
};

} // namespace rz
