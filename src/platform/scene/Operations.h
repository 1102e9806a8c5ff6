#pragma once

#include "platform/scene/Component.h"

namespace rz {

struct Method;

// The calls that a template bound to a member, as in onClick="Select(2); Close". Describe a member of this type
// and raise it.
class Operations {
public:
    struct Call {
        Ref<Component> target;
        const Method* method;
        std::vector<std::string> arguments;
    };

    std::vector<Call> calls;

    // Each call is guarded. An operation that takes one argument more than the template gave is handed `value`.
    void Raise(const std::string& value = {}) const;

    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Raise(Number value) const {
        Raise(fmt::format("{}", value));
    }
};

} // namespace rz
