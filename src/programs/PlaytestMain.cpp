#include "playtest/Run.h"
#include "programs/GameArguments.h"

int main(int argc, char** argv) {
    using namespace rz;
    Path script;
    GameOptions game;
    playtest::PlayerOptions options;

    CLI::App program("Plays Ruziruza from a script; docs/playtest.md has the language.");
    program.add_option("script", script)->required()->check(CLI::ExistingFile);
    AddGameArguments(program, game, "a new, temporary one");
    program.add_option("--out", options.shotFolder, "Where pictures go [.]")->type_name("DIR");
    program.add_option("--seed", game.engine.seed, "Of the game's random numbers [1]")->type_name("N");
    program.add_flag("--realtime", options.realtime, "Follow the wall clock");
    program.add_flag("--window", game.engine.window, "Draw every frame in a window");
    program.add_flag("--verbose", options.printLog, "Print the game's log");
    CLI11_PARSE(program, argc, argv);
    options.drawEveryFrame = game.engine.window;

    try {
        const TemporaryFolder temporary;
        if (game.engine.dataFolder.empty()) game.engine.dataFolder = temporary.Location();
        return playtest::RunScript(playtest::ReadScript(script), game, options) ? 0 : 1;
    } catch (const std::exception& exception) {
        fmt::print(stderr, "playtest: {}\n", exception.what());
        return 1;
    }
}
