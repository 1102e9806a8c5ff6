/*
 * Gives each test an engine on temporary folders, steps it frame by frame, and captures the log
 * meanwhile. The log sink is in place before the engine is built and is removed after it is gone,
 * so errors from starting and stopping also count against the test.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/scene/WorkerPool.h"
#include "platform/templates/Template.h"

namespace rz {

LoggingTest::LoggingTest() {
    _outerSink = Log::SetSink([this](Log::Level level, const std::string& line) {
        // Lines may come from worker threads while the test takes them.
        const std::scoped_lock lock(_mutex);
        (level == Log::Level::Error ? _errors : _lines).push_back(line);
    });
}

LoggingTest::~LoggingTest() {
    Log::SetSink(_outerSink);
    EXPECT_THAT(_errors, testing::IsEmpty());
}

std::vector<std::string> LoggingTest::TakeErrors() {
    return Take(_errors);
}

std::vector<std::string> LoggingTest::TakeLog() {
    return Take(_lines);
}

std::vector<std::string> LoggingTest::Take(std::vector<std::string>& lines) {
    const std::scoped_lock lock(_mutex);
    return std::exchange(lines, {});
}

EngineTest::EngineTest() : engine({.dataFolder = dataFolder.Location(), .calendarStart = DateTime::SystemUtcNow()}) {
    Resources::MountFolder("unpacked", Files::ContentFolder() / "unpacked");
    Resources::MountFolder("test", resourceFolder.Location());
}

void EngineTest::RunFrames(int count, bool draw) {
    for (int i = 0; i < count; ++i) {
        // Background work finishes before the frame starts, so its results do not depend on how
        // fast the machine is.
        Service<WorkerPool>().WaitUntilIdle(60);
        engine.RunFrame(1.0 / 60, draw);
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no frames; 10
    // seconds allow at most 600. It is asked again for the result, so it must bear repeated calls.
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) RunFrames(1);
    return condition();
}

SceneObject& EngineTest::Build(std::string_view xml, Ref<SceneObject> parent) {
    return Template::Parse(xml, "Test.xml")->Instantiate(parent);
}

void EngineTest::AddResource(const std::string& address, std::string_view bytes) {
    Files::Write(resourceFolder / address, bytes);
    // Without this, an asset already loaded from the same address would hide the new file.
    AssetCache::Clear();
}

std::string FailureOf(const Action& work) {
    try {
        work();
    } catch (const std::exception& exception) {
        return exception.what();
    }
    return "(nothing was thrown)";
}

} // namespace rz
