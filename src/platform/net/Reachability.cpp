#include "platform/net/Reachability.h"

#include <atomic>

namespace rz::Reachability {
namespace {

// The system's links are not asked: a server on this machine is reachable without any.
std::atomic<bool> switchedOn = true;

} // namespace

bool IsReachable() {
    return switchedOn;
}

void Set(bool reachable) {
    switchedOn = reachable;
}

} // namespace rz::Reachability
