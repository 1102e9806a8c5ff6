#include "GameWorld.h"
#include "car/CarSettings.h"
#include "fuzz/entries/FuzzEntries.h"

// Each record is shown on one car for a few physics steps, on which the next record comes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static rz::GameWorld world;
    static rz::CarSettings& car = world.ShowCar("CherryPie");
    rz::Fuzzing::CarRecord({reinterpret_cast<const char*>(data), size}, car);
    world.RunFrames(3);
    return 0;
}
