#pragma once

#include <functional>
#include <string>

namespace rz {
class Engine;
namespace playtest {
class Player;
}
} // namespace rz

namespace rz::bench {

// The processor time of `work` on this thread, which says something on a busy machine too.
double MainThreadMilliseconds(const std::function<void()>& work);

// A new player whose one car, "CherryPie_1", has this record, past the terms and into the garage.
void OwnOneCar(playtest::Player& player, const std::string& record);
// The same, and on into the tuning hub.
void OpenTuningHub(playtest::Player& player, const std::string& record);

// The draw calls of a frame, once the parts that were just moved have joined their batches again.
int SettledDrawCalls(Engine& engine, playtest::Player& player);

// Opens the editor of the car's first accessory, drags its upward handle for `frames` frames, and gives the
// processor time of a frame.
double DragFirstAccessory(playtest::Player& player, int frames);

} // namespace rz::bench
