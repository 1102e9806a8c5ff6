#include "fuzz/entries/FuzzEntries.h"
#include "support/CarTest.h"

namespace rz {
namespace {

// Every kept input of a fuzz target, its seeds and the inputs that once found a fault, through the target's entry.
// A fault that comes back crashes the test, or is reported by the sanitizers.
std::vector<std::string> InputsOf(const std::string& target) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Path("fuzz/inputs") / target)) {
        files.push_back(entry.path());
    }
    std::ranges::sort(files);
    std::vector<std::string> inputs;
    for (const Path& file : files) inputs.push_back(Files::Read(file));
    EXPECT_THAT(inputs, testing::Not(testing::IsEmpty())) << target;
    return inputs;
}

class ReplayTest : public LoggingTest {
protected:
    ~ReplayTest() override { TakeErrors(); }
};

TEST_F(ReplayTest, BundleManifests) {
    for (const std::string& input : InputsOf("bundle-manifest")) Fuzzing::BundleManifest(input);
}

TEST_F(ReplayTest, ServerRequests) {
    Fuzzing::ServerRequests server;
    for (const std::string& input : InputsOf("server-requests")) server.Answer(input);
}

TEST_F(ReplayTest, RoomPackets) {
    for (const std::string& input : InputsOf("room-packets")) Fuzzing::RoomPackets(input);
}

class GameReplayTest : public CarTest {
protected:
    ~GameReplayTest() override { TakeErrors(); }
};

TEST_F(GameReplayTest, CarRecords) {
    CarSettings& shown = ShowStock();
    for (const std::string& input : InputsOf("car-record")) Fuzzing::CarRecord(input, shown, [this] { RunFrames(6); });
}

TEST_F(GameReplayTest, SyncSets) {
    for (const std::string& input : InputsOf("sync-set")) Fuzzing::SyncSet(input);
}

} // namespace
} // namespace rz
