#pragma once

#include "platform/scene/Engine.h"

namespace rz {

class CarSettings;

// The game's shell without a window, on a new data folder, as the tests build it: the services and the managers, on
// wide level ground. It lasts for the whole run of a fuzz target, whose log it keeps quiet.
class GameWorld {
public:
    GameWorld();

    // The model's own car, once it has been shown.
    CarSettings& ShowCar(const std::string& carID);
    void RunFrames(int count);

private:
    TemporaryFolder _dataFolder;
    Engine _engine;
};

} // namespace rz
