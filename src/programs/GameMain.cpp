#include <chrono>
#include <cstdio>
#include <thread>

#include "app/Game.h"
#include "app/Version.h"
#include "app/start/StartFailure.h"
#include "platform/display/Screen.h"
#include "programs/GameArguments.h"

using namespace rz;

namespace {

constexpr std::chrono::microseconds shortestFrame(1'000'000 / 120);

Path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && Path(dataHome).is_absolute()) return Path(dataHome) / "ruziruza";
    const char* home = std::getenv("HOME");
    if (!home) throw Error("There is no home folder; name a data folder with --data-dir");
    return Path(home) / ".local/share/ruziruza";
}

// A full disk under the error stream must not end the game: fmt would throw where this only fails.
void PrintWhy(const std::exception& exception) {
    std::fprintf(stderr, "ruziruza: %s\n", exception.what());
}

void Play(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    Screen::Open();
    for (auto last = Clock::now(); !engine.IsQuitting();) {
        std::this_thread::sleep_until(last + shortestFrame);
        const auto now = Clock::now();
        engine.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count(), true);
    }
}

} // namespace

int main(int argc, char** argv) {
    GameOptions options{.engine = {.window = true, .seed = static_cast<std::uint64_t>(DateTime::SystemUtcNow().ticks)}};

    CLI::App program("Ruziruza: build a car with hydraulics, and make it hop and dance.");
    program.set_version_flag("--version", fmt::format("Ruziruza {}", Version::Game));
    AddGameArguments(program, options, "$XDG_DATA_HOME/ruziruza");
    program.add_flag("--offline", options.offline, "Play as if there were no network");
    program.add_flag("--fullscreen", options.engine.fullscreen, "Fill the screen");
    CLI11_PARSE(program, argc, argv);

    std::unique_ptr<Game> game;
    try {
        if (options.engine.dataFolder.empty()) options.engine.dataFolder = DefaultDataFolder();
        game = std::make_unique<Game>(options);
    } catch (const std::exception& exception) {
        PrintWhy(exception);
        // The player reads why in the window, unless there is none to show.
        try {
            if (!options.engine.dataFolder.empty()) Play(*StartFailure::Tell(options.engine, exception));
        } catch (const std::exception&) {
        }
        return 1;
    }
    try {
        Play(game->GetEngine());
    } catch (const std::exception& exception) {
        PrintWhy(exception);
        return 1;
    }
    return 0;
}
