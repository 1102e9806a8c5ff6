/*
 * Silences the log once, on the first call, and plays each input as a room script.
 */
#include <cstdint>

#include "fuzz/entries/FuzzEntries.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const bool quiet = (rz::Log::SetSink([](rz::Log::Level, const std::string&) {}), true);
    (void)quiet;
    rz::Fuzzing::RoomPackets({reinterpret_cast<const char*>(data), size});
    return 0;
}
