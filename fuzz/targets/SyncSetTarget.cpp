/*
 * Applies each input as a sync set in one world that lasts between calls.
 */
#include "GameWorld.h"
#include "fuzz/entries/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static rz::GameWorld world;
    rz::Fuzzing::SyncSet({reinterpret_cast<const char*>(data), size});
    return 0;
}
