#include <cstdint>

#include "fuzz/entries/FuzzEntries.h"
#include "platform/core/Log.h"

// The requests of a run share one server, as a real one's players do.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const bool quiet = (rz::Log::SetSink([](rz::Log::Level, const std::string&) {}), true);
    (void)quiet;
    static rz::Fuzzing::ServerRequests server;
    server.Answer({reinterpret_cast<const char*>(data), size});
    return 0;
}
