#pragma once

#include <functional>

#include "playtest/Script.h"

namespace rz::playtest {

struct Finding {
    bool holds;
    // What was there instead, for the message of a failure.
    std::string seen;
};

using Condition = std::function<Finding()>;

// Takes the condition's words and leaves the rest. Throws an Error for one that is malformed.
Condition ParseCondition(Words& words);

} // namespace rz::playtest
