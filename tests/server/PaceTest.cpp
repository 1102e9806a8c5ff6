#include "server/http/Pace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace rz::server {
namespace {

using namespace std::chrono_literals;

// A peer's bytes, a quarter of a second at a time, against a floor of 16 KiB/s after 5 s, over any 10 s. The second
// at which it is found behind, or 0 for never within 120 s.
double CutAt(const std::function<size_t(double second)>& bytesPerQuarter) {
    Pace pace(16 << 10, 5s, 10s);
    const Pace::Clock::time_point start;
    pace.Start(start);
    for (int quarter = 1; quarter <= 480; ++quarter) {
        const double second = quarter / 4.0;
        pace.Count(bytesPerQuarter(second));
        if (pace.Behind(start + quarter * 250ms)) return second;
    }
    return 0;
}

TEST(PaceTest, APeerIsJudgedOverTheLastSecondsNotOnAverage) {
    struct Case {
        const char* name;
        std::function<size_t(double)> bytes;
        double earliest, latest;
    };
    const Case cases[] = {
        {"silent", [](double) { return 0; }, 5.1, 6.5},
        {"just above the floor", [](double) { return 17'000 / 4; }, 0, 0},
        {"just below it", [](double) { return 15'000 / 4; }, 5.1, 16},
        // On average it would be ahead for a minute.
        {"fast, then stalled", [](double second) { return second <= 1 ? 1 << 20 : 0; }, 10, 12.5},
        {"slow at first, then fast", [](double second) { return second <= 4 ? 0 : 8 << 10; }, 0, 0},
        // Uneven, but enough in every stretch.
        {"a burst every 5 s", [](double second) { return second == 0.25 || std::fmod(second, 5) == 0 ? 100 << 10 : 0; },
         0, 0},
    };
    for (const Case& c : cases) {
        const double cut = CutAt(c.bytes);
        if (c.latest == 0) {
            EXPECT_EQ(cut, 0) << c.name;
        } else {
            EXPECT_GE(cut, c.earliest) << c.name;
            EXPECT_LE(cut, c.latest) << c.name;
        }
    }
}

} // namespace
} // namespace rz::server
