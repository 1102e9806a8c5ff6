/*
 * Writes values to a stream and reads them back with the same ranges and reference rotation, in
 * the same order, checking the loss and the refusal of bad input.
 */
#include "platform/rooms/StateStream.h"

#include <gtest/gtest.h>

#include "platform/net/Packet.h"

namespace rz {
namespace {

constexpr StateStream::Range range{0.01f, 100};

TEST(StateStreamTest, ValuesComeBackWithinTheirStepAndWithinTheirRange) {
    const Quaternion rest = Euler(0, 90, 0);
    for (Quaternion turn : {rest, Euler(0, 270, 0), Euler(0, 269.9f, 0), Euler(33, -120, 170)}) {
        // Not a number is read back as 0, and 1e9 is cut to the limit of 100. The rest is off by
        // at most half a step, 0.005.
        Vector3 vector(-12.345f, NAN, 1e9f);
        // The time wraps: 9.5 s comes back as 1.5.
        StateStream out(9.5);
        out.Serialize(vector, range);
        out.Serialize(turn, rest);

        StateStream in(out.Bytes());
        Quaternion read;
        in.Serialize(vector, range);
        in.Serialize(read, rest);
        EXPECT_EQ(in.Seconds(), 1.5);
        EXPECT_LT(glm::distance(vector, Vector3(-12.345f, 0, 100)), 0.006f);
        // Compares what the rotations do, since q and -q are the same turn.
        EXPECT_LT(glm::distance(read * Vector3(1, 2, 3), turn * Vector3(1, 2, 3)), 0.003f);
    }
}

TEST(StateStreamTest, TooLittleOrTooLargeIsMalformed) {
    float number = 5000;
    StateStream out(0.0);
    out.Serialize(number, {0.01f, 10000});
    const std::string whole = out.Bytes();
    // Shorter lengths are cut off. The full length fails because 5000 exceeds the reader's limit
    // of 100.
    for (size_t length = 0; length <= whole.size(); ++length) {
        EXPECT_THROW(StateStream(whole.substr(0, length)).Serialize(number, range), MalformedPacket) << length;
    }
}

} // namespace
} // namespace rz
