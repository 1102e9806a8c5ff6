#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Owns the routines of plain classes that have no lasting owner of their own.
class RoutineRunner : public Component {
public:
    static inline Ref<RoutineRunner> ins;

    void OnCreate() override;

private:
    BOOST_DESCRIBE_CLASS(RoutineRunner, (Component), (), (), ())
};

} // namespace rz
