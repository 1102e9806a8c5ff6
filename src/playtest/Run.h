#pragma once

#include "app/Game.h"
#include "playtest/Player.h"

namespace rz::playtest {

// Plays a script from the game's first scene, and says whether every line held. Each start of the game is a
// process of its own, so that a restart keeps nothing but the data folder: call this before any thread exists.
bool RunScript(const Script& script, GameOptions game, const PlayerOptions& options);

} // namespace rz::playtest
