#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"

namespace rz {

struct EngineOptions {
    Path dataFolder;
    int width = 1280;
    int height = 720;
    // Without a window, frames that are drawn go to an off-screen surface, and sound to no sound card.
    bool window = false;
    bool fullscreen = false;
    std::uint64_t seed = 1;
    // A UTC time. When set, the calendar follows the frames from there instead of the machine's clock.
    std::optional<DateTime> calendarStart;
};

// The points of a frame at which the engine's own services work, in order. Between them run the components.
enum class Phase {
    ReadDevices,
    DispatchInput,
    // background results, OnStart, then for each physics step: OnPhysicsStep, and
    PreSimulate,
    Simulate,
    // routines that wait for a physics step; after the last step:
    Interpolate,
    // OnFrame, routines and timed calls
    Animate,
    // OnLateFrame, changes of scene, destruction
    Layout,
    Sound,
    // Raised only for a frame that is drawn.
    Draw,
    EndOfFrame,
};

// One run of the game. There is one at a time, used from the main thread only; destroying it destroys every
// scene and then every service.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    // `seconds` is the unscaled length of the frame.
    void RunFrame(double seconds, bool draw = false);

    const EngineOptions& Options() const { return _options; }
    Event<>& At(Phase phase) { return _phases[static_cast<size_t>(phase)]; }

    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

private:
    template <class T>
    friend T& Service();

    void RunPhysicsStep();

    EngineOptions _options;
    std::array<Event<>, static_cast<size_t>(Phase::EndOfFrame) + 1> _phases;
    std::vector<void (*)()> _serviceDestructors;
    bool _quitting = false;
};

namespace detail {
template <class T>
inline T* service = nullptr;
}

// The one T of this run, made on first use: a run pays only for what it touches, and no state is left for the
// next. Services are destroyed in the reverse order of their making.
template <class T>
T& Service() {
    if (!detail::service<T>) {
        Engine& engine = Engine::Current();
        detail::service<T> = new T();
        engine._serviceDestructors.push_back([] {
            delete detail::service<T>;
            detail::service<T> = nullptr;
        });
    }
    return *detail::service<T>;
}

// Null while nothing has used the service.
template <class T>
T* FindService() {
    return detail::service<T>;
}

} // namespace rz
