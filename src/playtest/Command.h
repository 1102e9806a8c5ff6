#pragma once

#include <functional>

#include "playtest/Script.h"

namespace rz::playtest {

class Player;
using Command = std::function<void(Player&)>;

// Every line but `restart` and `fixture`, which are about the run itself. Throws an Error for a malformed one.
Command ParseCommand(const Line& line);

} // namespace rz::playtest
