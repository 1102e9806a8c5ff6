#pragma once

// Whether the device may use the network. It belongs to the device, so it outlives a run of the engine. Usable
// from any thread.
namespace rz::Reachability {

bool IsReachable();
// The flight-mode switch, for --offline and for scripts. Transfers under way fail when it goes off.
void Set(bool reachable);

} // namespace rz::Reachability
