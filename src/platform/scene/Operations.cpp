/*
 * Runs the bound calls in order, skipping those whose target is gone.
 */
#include "platform/scene/Operations.h"

#include "platform/scene/ComponentRegistry.h"

namespace rz {

void Operations::Raise(const std::string& value) const {
    // Works on a copy, since a call may change the list and the added value must not stay in it.
    for (Call& call : std::vector(calls)) {
        if (!call.target) continue;
        if (call.arguments.size() < call.method->arity) call.arguments.push_back(value);
        Guard([&] { call.method->call(Reflect(*call.target).address, call.arguments); });
    }
}

} // namespace rz
