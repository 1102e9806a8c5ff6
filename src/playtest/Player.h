#pragma once

#include <chrono>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/ui/Widget.h"
#include "playtest/Condition.h"

namespace rz::playtest {

struct PlayerOptions {
    Path shotFolder = ".";
    bool realtime = false;
    bool drawEveryFrame = false;
    bool printLog = false;
};

// Plays the running engine as a person would: through pointers and keys, a frame at a time. It takes over the log
// while it lives. Whatever goes wrong is thrown as an Error.
class Player {
public:
    explicit Player(PlayerOptions options = {});
    ~Player();

    // Runs lines of script, for a benchmark or a test.
    void Play(std::string_view lines);

    void RunFrame();
    void Wait(double seconds);
    void Until(const Condition& condition, double seconds);

    // Waits until the target would take a tap.
    Widget& Reach(const std::string& target);
    void Press(const std::string& target);
    void Release(const std::string& target);
    void Slide(const std::string& target, float value);
    void Type(const std::string& target, const std::string& text);
    // In pixels.
    void Drag(Vector2 from, Vector2 to, double seconds);
    void Key(const std::string& name, double seconds = 0, bool control = false);
    void Shoot(const std::string& name) const;
    // Writes the values after each frame to NAME.txt in the shot folder, one line a frame after the machine's
    // steady clock, which other programs on the machine share. No values stop it.
    void Trace(const std::string& name, std::vector<std::string> values);

    // Acts at random as a player might, the same for one seed, until `actions` are done or the game quits. Fails
    // where no control takes a tap and the back key leads nowhere.
    void Wander(int actions);
    // Counts the actions of `wander` in `done`, which outlives this start of the game.
    void KeepWanderCount(int& done) { _wandered = &done; }

    void Allow(std::string text);
    // Throws for an error line that was not allowed.
    void CheckLog();

private:
    struct Finger {
        int id;
        Vector2 position;
    };

    Finger PutDown(Vector2 position);
    void Send(InputEvent event);
    // One random action, and what it was.
    std::string WanderOnce(RandomSequence& chance, const std::vector<Ref<Widget>>& targets);
    // The controls that take a tap, after waiting and pressing back for them if there are none.
    std::vector<Ref<Widget>> FindWayOn();

    void WriteTrace();

    PlayerOptions _options;
    std::ofstream _trace;
    std::vector<std::string> _traced;
    std::map<std::string, Finger> _held;
    std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
    int _secondsStill = 0;
    int* _wandered = nullptr;
    Log::Sink _outerSink;
    std::mutex _logMutex;
    std::vector<std::string> _allowed;
    std::vector<std::string> _errors;
};

} // namespace rz::playtest
