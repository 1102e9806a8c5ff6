#pragma once

#include <functional>
#include <string>

#include "app/Game.h"
#include "platform/core/Files.h"
#include "playtest/Player.h"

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

// The real game, past the terms, with a stock Cherry Pie in the tuning hub.
struct StockTuningHub {
    StockTuningHub();
    // Of a frame, once the hub has come to rest.
    int DrawCalls();

    const TemporaryFolder folder;
    Game game;
    playtest::Player player;
};

// Applies the working copy to the garage car twice, and reports the main thread's time of each as NAME-first and
// NAME-again.
void ReportApplying(playtest::Player& player, const std::string& name);

// Opens the editor of the car's first accessory, drags its upward handle for `frames` frames, and gives the
// processor time of a frame.
double DragFirstAccessory(playtest::Player& player, int frames);

} // namespace rz::bench
