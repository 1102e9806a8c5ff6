#pragma once

namespace rz {

// Tells the player of the files that this start found damaged and set aside, once the terms are out of the way:
// the saved progress, with a backup to restore if there is one, and those of the built-in server.
void TellWhatWasSetAside();

} // namespace rz
