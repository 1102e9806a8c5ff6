#pragma once

namespace rz {

// The game's lasting managers and services, with no scene loaded and none of the managers that would start the
// game awake; for tests and tools that drive parts of the game by themselves.
void SetUpManagersWithoutScene();

} // namespace rz
