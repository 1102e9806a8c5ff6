/*
 * Sets up and tears down a run and drives its frames. RunFrame moves the clock, takes in input and
 * background results, catches up on physics, then steps the components and raises the later
 * phases. Services share the clock and the scheduler, so the order of these calls decides what
 * each one sees.
 */
#include "platform/scene/Engine.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/WorkerPool.h"
#include "platform/scene/World.h"

namespace rz {
namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (current) throw Error("An engine is already running");
    current = this;
#ifdef __GLIBC__
    // Otherwise the first large block that is freed raises the bar for the next ones, and decoded pictures, read
    // files and the driver's textures leave holes in the heaps that are never given back.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
    // The clock is static and outlives an engine, so each run resets it to start from zero.
    Clock::Current() = {.calendarStart = _options.calendarStart};
    Random::Seed(_options.seed);
    Resources::MountFolder("built-in", Files::ContentFolder() / "resources");
    // Made first, so that they outlast every service that uses them.
    Service<WorkerPool>();
    Service<Scheduler>();
    Service<World>();
}

Engine::~Engine() {
    // Scenes go first, while the services that their components may use in OnDestroy still exist.
    Service<World>().DestroyEverything();
    Service<Scheduler>().Clear();
    Service<WorkerPool>().Stop();
    Resources::UnmountAll();
    while (!_serviceDestructors.empty()) {
        const auto destroy = _serviceDestructors.back();
        // Taken off the list before it runs, as a destructor may make another service and so add
        // to the list; the loop then destroys that one too.
        _serviceDestructors.pop_back();
        destroy();
    }
    // Cleared last, because service destructors may still ask for the current engine.
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw Error("No engine is running");
    return *current;
}

void Engine::RunFrame(double seconds, bool draw) {
    World& world = Service<World>();
    Scheduler& scheduler = Service<Scheduler>();
    Clock::Current().BeginFrame(seconds);

    At(Phase::ReadDevices).Raise();
    At(Phase::DispatchInput).Raise();
    // Delivered before physics, so results reach the scene ahead of this frame's steps.
    Service<WorkerPool>().Deliver();
    while (Clock::Current().PhysicsStepDue()) RunPhysicsStep();
    At(Phase::Interpolate).Raise();

    world.Step(ComponentStep::Frame);
    scheduler.Resume(ResumePoint::Frame);
    At(Phase::Animate).Raise();
    world.Step(ComponentStep::LateFrame);
    // Settles changes before Layout, so layout, sound and drawing work on the settled scene.
    world.Settle();

    At(Phase::Layout).Raise();
    At(Phase::Sound).Raise();
    if (draw) At(Phase::Draw).Raise();
    scheduler.Resume(ResumePoint::EndOfFrame);
    At(Phase::EndOfFrame).Raise();
}

void Engine::RunPhysicsStep() {
    Clock& clock = Clock::Current();
    // Runs before inPhysicsStep is set, so Time::Delta in OnStart still gives the frame's delta.
    Service<World>().StartNewComponents();
    // Counted before the step runs, so the first step sees PhysicsNow at 0.02, the end of its
    // interval. A frame of 0.05 from zero runs two steps and leaves 0.01 for the next.
    ++clock.physicsSteps;
    clock.inPhysicsStep = true;
    Service<World>().Step(ComponentStep::Physics);
    At(Phase::PreSimulate).Raise();
    At(Phase::Simulate).Raise();
    Service<Scheduler>().Resume(ResumePoint::PhysicsStep);
    clock.inPhysicsStep = false;
}

} // namespace rz
