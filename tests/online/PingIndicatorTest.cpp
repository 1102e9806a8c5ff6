#include "online/regions/PingIndicatorImage.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

class PingIndicatorTest : public EngineTest {};

// The bands meet at 180 and 250, which go to the better picture.
TEST_F(PingIndicatorTest, EachPingShowsOnePictureOfItsBandAndAHopelessOneNone) {
    SceneObject& indicator = Build("<PingIndicator/>");
    const struct {
        int ping;
        int shown; // 1 to 4, the fourth the best; 0 for none
    } cases[] = {{0, 4},   {100, 4}, {101, 3}, {179, 3}, {180, 3}, {181, 2},
                 {249, 2}, {250, 2}, {251, 1}, {280, 1}, {281, 0}, {-5, 4}};
    for (const auto& [ping, shown] : cases) {
        indicator.GetComponent<PingIndicatorImage>()->Updateindicator(ping);
        // The first child is the faint outline of all four.
        for (int picture = 1; picture <= 4; ++picture) {
            EXPECT_EQ(indicator.Child(picture).ActiveSelf(), picture == shown) << ping << " ms, picture " << picture;
        }
    }
}

} // namespace
} // namespace rz
