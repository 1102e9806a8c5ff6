#include "GameWorld.h"
#include "car/CarSettings.h"
#include "fuzz/entries/FuzzEntries.h"

// Every record is put on the same car.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static rz::GameWorld world;
    static rz::CarSettings& car = world.ShowCar("CherryPie");
    rz::Fuzzing::CarRecord({reinterpret_cast<const char*>(data), size}, car, [] { world.RunFrames(6); });
    return 0;
}
