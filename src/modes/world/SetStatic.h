#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Marks its object as scenery that never moves.
class SetStatic : public Component {
public:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(SetStatic, (Component), (), (), ())
};

} // namespace rz
