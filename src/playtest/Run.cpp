/*
 * Plays a script across one or more starts of the game, each in a forked child. The parent checks
 * the whole script first, then forks, waits and moves on, while the child plays lines until a
 * `restart` or the end. Both work on one Progress in shared memory, which tells the parent where a
 * child stopped and gives the next child its line, clock, network and disk state. The child's exit
 * code says whether its lines held.
 */
#include "playtest/Run.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "app/start/StartFailure.h"
#include "platform/assets/Resources.h"
#include "platform/display/Screen.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "playtest/Command.h"
#include "playtest/Inspection.h"

namespace rz::playtest {
namespace {

// What one start of the game leaves for the next, in memory that the processes share.
struct Progress {
    // Advanced by the child as it plays, so after a crash the parent still knows which line was
    // running. Members of this struct must hold their values themselves: a pointer to one
    // process's heap means nothing in another.
    size_t line = 0;
    DateTime calendar = DateTime::SystemUtcNow();
    bool reachable = true;
    bool diskFull = false;
    // Of the `wander` line at `line`, which goes on after the random player quits the game.
    int wandered = 0;
    bool resuming = false;
};

bool Is(const Line& line, std::string_view verb) {
    return line.words.front() == verb;
}

void Report(const Line& line, std::string_view reason) {
    fmt::print(stderr, "{}: {}\n  {}\n", line.place, line.text, reason);
}

// Mistakes in the script are found before any of it is played.
bool IsWellFormed(const Script& script) {
    for (const Line& line : script) {
        try {
            if (Is(line, "restart") && line.words.size() == 1) continue;
            // The address comparison allows `fixture` on the first line only.
            if (Is(line, "fixture") && line.words.size() == 2 && &line == script.data()) continue;
            ParseCommand(line);
        } catch (const Error& error) {
            Report(line, error.what());
            return false;
        }
    }
    return true;
}

// The game, or for a script that starts with `fixture`, a bare engine with that scene.
std::shared_ptr<void> Start(const Script& script, const GameOptions& game) {
    if (!Is(script.front(), "fixture")) {
        // As the game does, a start that fails tells the player in a window of its own.
        try {
            // The shared_ptr<void> remembers how to destroy what it was made with, so the caller
            // can end a Game or a bare Engine alike.
            return std::make_shared<Game>(game);
        } catch (const std::exception& failure) {
            return StartFailure::Tell(game.engine, failure);
        }
    }
    auto engine = std::make_shared<Engine>(game.engine);
    Resources::MountFolder("unpacked", Files::ContentFolder() / "unpacked");
    Scenes::Load(Unquoted(script.front().words[1]));
    return engine;
}

bool PlayUntilRestart(const Script& script, const GameOptions& game, const PlayerOptions& options, Progress& progress) {
    // Declared before `running` and so destroyed after it: its log sink hears the game from start
    // to shutdown.
    Player player(options);
    player.KeepWanderCount(progress.wandered);
    for (size_t i = 0; i < progress.line; ++i) {
        // Allowed texts live in the Player, which is new in each process, so the `allow` lines
        // already passed are applied again before the game starts.
        if (Is(script[i], "allow")) ParseCommand(script[i])(player);
    }
    std::shared_ptr<void> running;
    try {
        Reachability::Set(progress.reachable);
        Files::SetFullDisk(progress.diskFull ? game.engine.dataFolder : Path());
        running = Start(script, game);
        if (options.drawEveryFrame) Screen::Open();
        for (; progress.line < script.size() && !Is(script[progress.line], "restart"); ++progress.line) {
            const Line& line = script[progress.line];
            if (!Is(line, "fixture")) ParseCommand(line)(player);
            // Some lines run no frame, so the log is checked after each line as well.
            player.CheckLog();
            if (!Is(line, "wander")) continue;
            // If `wander 500` quits the game after 120 actions, `wandered` is 120 and the line is
            // not finished: the loop stops on it, and the next start carries on from that count.
            progress.resuming = Engine::Current().IsQuitting() && progress.wandered < std::stoi(line.words[1]);
            if (progress.resuming) break;
            progress.wandered = 0;
        }
        progress.calendar = Calendar::UtcNow();
        progress.reachable = Reachability::IsSwitchedOn();
        progress.diskFull = !Files::FullDisk().empty();
        // The game is shut down before the last check, so an error logged on the way out fails the
        // run too.
        running.reset();
        player.CheckLog();
        return true;
    } catch (const std::exception& exception) {
        // After the last line the index equals the size, so a failure during shutdown is reported
        // against the last line.
        Report(script[std::min(progress.line, script.size() - 1)], exception.what());
        // If the start itself failed, `running` is empty and there is no game to describe or
        // capture.
        if (running) Guard([&] { fmt::print(stderr, "{}", Dump()); });
        if (running) Guard([&] { player.Shoot("failure"); });
        return false;
    }
}

} // namespace

bool RunScript(const Script& script, GameOptions game, const PlayerOptions& options) {
    if (script.empty()) return true;
    if (!IsWellFormed(script)) return false;
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Error("Out of memory");
    Progress& progress = *new (shared) Progress;

    // `<=` gives a script that ends in `restart` its last start. With 2 lines and `restart` at
    // index 1, the first child stops at 1, the parent moves to 2, and a second child starts and
    // shuts down the game without playing a line.
    for (; progress.line <= script.size(); ++game.engine.seed) {
        game.engine.calendarStart = progress.calendar;
        // Output still buffered would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // The child is killed if its parent dies, so no game is left running alone.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The child must exit here, or it would go on with the parent's loop.
            std::exit(PlayUntilRestart(script, game, options, progress) ? 0 : 1);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) throw Error("Cannot start the game");
        // A child that fails in the ordinary way has reported its line itself; one ended by a
        // signal could not.
        if (WIFSIGNALED(status)) {
            Report(script[std::min(progress.line, script.size() - 1)],
                   fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
        }
        if (status != 0) return false;
        // Steps over the `restart`, or past the end, unless a `wander` has to go on at the same
        // line.
        if (!std::exchange(progress.resuming, false)) ++progress.line;
    }
    return true;
}

} // namespace rz::playtest
