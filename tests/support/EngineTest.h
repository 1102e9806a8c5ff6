#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace rz {

// Collects the log. An error line that the test did not take fails it.
class LoggingTest : public testing::Test {
protected:
    LoggingTest();
    ~LoggingTest() override;

    std::vector<std::string> TakeErrors();
    // Every other line.
    std::vector<std::string> TakeLog();

private:
    std::vector<std::string> Take(std::vector<std::string>& lines);

    Log::Sink _outerSink;
    std::mutex _mutex;
    std::vector<std::string> _errors;
    std::vector<std::string> _lines;
};

// A running engine with no window, on a new data folder. The unpacked bundles can be loaded by address.
class EngineTest : public LoggingTest {
protected:
    EngineTest();

    // Frames of 1/60 s; each first waits for background work.
    void RunFrames(int count, bool draw = false);
    void RunSeconds(double seconds);
    // False if it still does not hold after that much time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    // Builds a template that is given as text.
    SceneObject& Build(std::string_view xml, Ref<SceneObject> parent = {});
    // Adds a resource for this test, in front of a built-in one with the same address.
    void AddResource(const std::string& address, std::string_view bytes);

    TemporaryFolder dataFolder;
    TemporaryFolder resourceFolder;
    Engine engine;
};

// The message of what `work` throws, or "(nothing was thrown)".
std::string FailureOf(const Action& work);

} // namespace rz
