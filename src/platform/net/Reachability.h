#pragma once

#include <optional>

#include "platform/core/Files.h"

// Whether the device may use the network. It belongs to the device, so it outlives a run of the engine. Usable
// from any thread.
namespace rz::Reachability {

// The switch is on and, when the system is followed, the system has a network. The system is read again at most a
// few times a second, so a change shows within a fraction of one.
bool IsReachable();

// The flight-mode switch, for --offline and for scripts. Transfers under way fail when it goes off.
void Set(bool reachable);
bool IsSwitchedOn();

// Follows the system's links, read under `root` ("/" on a device), or stops following them when none is given: a
// server inside this process is reached without any.
void FollowSystem(std::optional<Path> root);

// The system's word, read now from root/proc/net and root/sys/class/net: a link other than loopback is up and a
// route goes through it. A system that keeps no routes where they are looked for is taken at its word of having one.
bool SystemHasNetwork(const Path& root);

} // namespace rz::Reachability
