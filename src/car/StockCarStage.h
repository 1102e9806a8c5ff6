#pragma once

#include <string_view>

namespace rz {

class CarSettings;

// A stock car set up as the dealer shows it, alone on a bare ground, with the services that that needs; for pictures
// taken outside the game. The car is awake: run frames to let it settle.
CarSettings& StageStockCar(std::string_view address);

// Leaves out what only the game's own cameras need, and finishes what loads in the background.
void ReadyForStudio(CarSettings& car);

} // namespace rz
