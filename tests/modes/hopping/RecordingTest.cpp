/*
 * Feeds a table of recordings to ReplayedRound and checks which round number comes back: a round
 * that has something of its own replays itself, and an empty third gives way to whichever of the
 * first two has more hops.
 */
#include <gtest/gtest.h>

#include "modes/hopping/LastHoppingData.h"

namespace rz {
namespace {

TEST(RecordingTest, AThirdRoundThatWasNeverPlayedReplaysTheBusierOfTheFirstTwo) {
    struct Case {
        const char* name;
        LastHoppingData recording;
        int round;
        int replayed;
    };
    // The first round wins ties: with one hop each, or none at all, a request for round 3 gives 1.
    const std::vector<Case> cases = {
        {"the first two rounds are their own", {.HoppingSeconds1 = {19}, .HoppingSeconds2 = {19, 18}}, 1, 1},
        {"", {.HoppingSeconds1 = {19}, .HoppingSeconds2 = {19, 18}}, 2, 2},
        {"a third that was played", {.HoppingSeconds1 = {19, 18}, .HoppingSeconds3 = {15}}, 3, 3},
        {"a third with only a push-down", {.HoppingSeconds1 = {19, 18}, .PushDownSeconds3 = {15}}, 3, 3},
        {"more hops in the second", {.HoppingSeconds1 = {19}, .HoppingSeconds2 = {19, 18}}, 3, 2},
        {"more hops in the first", {.HoppingSeconds1 = {19, 18, 17}, .HoppingSeconds2 = {19, 18}}, 3, 1},
        {"even", {.HoppingSeconds1 = {19}, .HoppingSeconds2 = {18}}, 3, 1},
        {"nothing at all", {}, 3, 1},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.recording.ReplayedRound(each.round), each.replayed) << each.name << ", round " << each.round;
    }
}

} // namespace
} // namespace rz
