#pragma once

#include <functional>
#include <string>

namespace rz {

// Runs `body` in a process of its own, so that the test's process never starts a thread before it forks. False when
// it throws or dies; `said` gets what it threw.
bool RunApart(const std::function<void()>& body, std::string& said);

} // namespace rz
