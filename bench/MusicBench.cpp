#include <algorithm>

#include "Bench.h"
#include "app/Game.h"
#include "audio/music/MusicManager.h"
#include "platform/core/Files.h"
#include "platform/scene/Engine.h"
#include "platform/scene/WorkerPool.h"
#include "playtest/Player.h"

namespace rz::bench {
namespace {

// The slowest frame from the start of a track in the music window until it has played for a second, over every
// built-in track: the load runs on a worker, so no frame should wait for it.
void MusicPlayerStart() {
    const TemporaryFolder folder;
    const Game game({{.dataFolder = folder.Location()}});
    playtest::Player player;
    // A player who owns a stock car, so that the garage leads to the map.
    player.Play(R"(set GARAGE_CARS_LIST "[{\"id\":\"CherryPie\",\"GarageID\":\"CherryPie_1\"}]")");
    player.Play(R"(set CherryPie_1 "{\"carID\":\"CherryPie\",\"GarageID\":\"CherryPie_1\"}")");
    player.Play("tap SequrityTermsDialog.Accept\nuntil open MainMenuDialog\ntap MainMenuDialog.OpenGarage\nwait 1");
    player.Play("tap GarageSelectCarDialog.GoToMap\ntap SelectEventDialog.PlayDance");
    player.Play("tap MapDialogLocationItem.PlayLocation#1\nuntil not open MapDialog\nwait 0.6");
    player.Play(
        "tap DanceSelectControlDialog.SelectClassicDance\nwait 0.6\ntap SelectMusicCategoryDialog.SelectGameMusic");
    player.Play("until open MusicPlayerDialog\nwait 0.6");

    MusicManager& music = *MusicManager::ins;
    Engine& engine = Engine::Current();
    double slowest = 0;
    for (int track = 0; track < std::ssize(music.gameMusicPatches); ++track) {
        // The tap's own frame, then the frames while it loads and plays; a worker's time is not the frame's.
        slowest = std::max(slowest, SecondsOf([&] {
                               music.PlayMusic(track);
                               engine.RunFrame(1.0 / 60);
                           }));
        for (int frame = 0; frame < 600 && !(music.IsPlaying() && music.PlayedTime() > 1); ++frame) {
            Service<WorkerPool>().WaitUntilIdle(10);
            slowest = std::max(slowest, SecondsOf([&] { engine.RunFrame(1.0 / 60); }));
        }
        if (!music.IsPlaying()) throw Error("{} did not play", music.gameMusicPatches[track]);
    }
    Report("music-player-start-slowest-frame", 1000 * slowest, "ms");
}

const Benchmark musicPlayerStart("music-player-start", MusicPlayerStart);

} // namespace
} // namespace rz::bench
