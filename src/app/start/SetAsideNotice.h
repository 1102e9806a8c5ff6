#pragma once

namespace rz {

// Tells the player of the files that this start found damaged and set aside: the saved progress, with the newest
// backup to restore once the terms are accepted, if there is one, and those of the built-in server.
void TellWhatWasSetAside();

} // namespace rz
