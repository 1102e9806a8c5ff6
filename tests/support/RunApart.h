#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

namespace rz {

// Runs `body` in a process of its own, so that the test's process never starts a thread before it forks. False when
// it throws or dies; `said` gets what it threw.
bool RunApart(const std::function<void()>& body, std::string& said);

// Starts `body` in a process of its own that is meant to be killed: one that ends or throws exits 1, saying so as
// `who` on standard error.
pid_t StartApart(const std::function<void()>& body, std::string_view who);
// Kills it with SIGKILL and waits for it; false when it had already stopped by itself.
bool KillApart(pid_t child);

} // namespace rz
