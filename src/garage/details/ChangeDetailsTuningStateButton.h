#pragma once

#include "economy/checkout/TuningDetailStates.h"
#include "platform/scene/Component.h"

namespace rz {

// On a button of TuningDetailsDialog: chooses its item.
class ChangeDetailsTuningStateButton : public Component {
public:
    void Choose();

private:
    TuningDetailStates state = TuningDetailStates::NONE;

    BOOST_DESCRIBE_CLASS(ChangeDetailsTuningStateButton, (Component), (Choose), (), (state))
};

} // namespace rz
