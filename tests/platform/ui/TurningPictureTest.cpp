/*
 * Checks pictures that begin as a still and then show a turning model on a texture shared through
 * the TurningModels service. The fixture registers a still and a plate as resources and asks six
 * pictures for the plate. The tests let frames go by, then look at each picture's texture or its
 * turning flag. One follows the change from still to model, the other the sharing of cells among
 * more pictures than there are cells.
 */
#include "UiTest.h"
#include "platform/display/Screen.h"
#include "platform/gl/Compositor.h"
#include "platform/gl/RenderTexture.h"
#include "platform/render/TurningModels.h"
#include "platform/ui/Image.h"
#include "platform/ui/TurningPicture.h"

namespace rz {
namespace {

class TurningPictureTest : public UiTest {
protected:
    void SetUp() override {
        AddResource("Test/Still.png", Bitmap(64, 64, Color::Rgb(0x2040C0)).EncodePng());
        AddResource("Test/Plate.xml", R"(<Object><MeshRenderer mesh="Cube" material="Materials/Lit" color="#E04020"
                                        scale="1 1 0.05"/></Object>)");
        std::string images;
        for (int i = 0; i < 6; ++i) {
            images += fmt::format(R"(<Image name="P{}" src="Test/Still.png" component="TurningPicture" width="128"
                                     height="128"/>)",
                                  i);
        }
        // With no gap, P0 covers pixels 0 to 127 both ways, which the checks of single pixels rely
        // on.
        Show(R"(<Row anchor="topLeft" gap="0">)" + images + "</Row>");
        for (int i = 0; i < 6; ++i) Picture(i).GetComponent<TurningPicture>()->Show("Test/Plate");
    }

    Image& Picture(int i) { return Get<Image>(fmt::format("P{}", i)); }
    static TurningModels& Turning() { return Service<TurningModels>(); }
};

TEST_F(TurningPictureTest, StillsGiveWayAFewAFrameToOnePictureThatTurns) {
    Screen::Capture();
    Screen::Capture();
    // Three are painted a frame; the others keep their stills until their turn.
    int turning = 0;
    for (int i = 0; i < 6; ++i) turning += Picture(i).GetTexture() == Turning().Picture();
    EXPECT_EQ(turning, 3);
    Screen::Capture();
    Screen::Capture();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Picture(i).GetTexture(), Turning().Picture()) << i;
    const Bitmap before = Screen::Capture();
    // Pictures that share a texture can be drawn together; six textures would need more than two
    // calls.
    EXPECT_LE(Service<Compositor>().OverlaysDrawn().drawCalls, 2);
    EXPECT_GT(Turning().Drawn().drawCalls, 0);
    EXPECT_LE(Turning().Drawn().drawCalls, Turning().cellsPerFrame);

    // The plate stands in the middle of its cell, and turns.
    RunSeconds(0.6);
    for (int frame = 0; frame < 3; ++frame) Screen::Capture();
    const Bitmap after = Screen::Capture();
    // Red tells the two apart: the still's is 0x20, about 0.13, and the plate's 0xE0, about 0.88
    // before lighting.
    EXPECT_GT(before.At(64, 64).r, 0.3f);
    int changed = 0;
    for (int x = 0; x < 128; ++x) {
        const Color step = before.At(x, 64) - after.At(x, 64);
        changed += glm::length(Vector3(step.r, step.g, step.b)) > 0.1f;
    }
    EXPECT_GT(changed, 8);
}

TEST_F(TurningPictureTest, CellsOutOfSightGoToPicturesInSightAndAClosedWindowLetsThemAllGo) {
    std::string many;
    for (int i = 0; i < 70; ++i)
        many += fmt::format(R"(<Image name="M{}" src="Test/Still.png" component="TurningPicture"/>)", i);
    // Fourteen columns of 60 are 840 pixels wide and five rows 300 high, so all 70 pictures start
    // on screen and only the number of cells limits how many turn.
    Show(R"(<Grid name="Grid" anchor="topLeft" columns="14" cellWidth="60" cellHeight="60" gap="0" width="840">)" +
         many +
         R"(</Grid><Image name="Broken" anchor="bottomRight" src="Test/Still.png" component="TurningPicture" width="60"
                  height="60"/>)");
    for (int i = 0; i < 70; ++i) Get<Image>(fmt::format("M{}", i)).GetComponent<TurningPicture>()->Show("Test/Plate");
    Get<Image>("Broken").GetComponent<TurningPicture>()->Show("Test/Missing");
    const auto turning = [&](int from, int to) {
        int count = 0;
        for (int i = from; i < to; ++i)
            count += Get<Image>(fmt::format("M{}", i)).GetComponent<TurningPicture>()->turning;
        return count;
    };
    for (int frame = 0; frame < 30; ++frame) Screen::Capture();
    EXPECT_EQ(turning(0, 70), TurningModels::Cells);

    // The first five columns leave the screen, and after a while the last pictures take their cells.
    Get<Widget>("Grid").SetOffset({-300, 0});
    RunFrames(45, true);
    for (int i = 0; i < 70; ++i) {
        // The remainder is the column: picture 19 is in column 5, whose left edge moves from 300
        // to 0. Nine columns of five stay, so there must be at least 45 cells.
        const bool inSight = i % 14 >= 5;
        if (inSight) EXPECT_TRUE(Get<Image>(fmt::format("M{}", i)).GetComponent<TurningPicture>()->turning) << i;
    }
    // It was on screen throughout, but its model was never registered.
    EXPECT_FALSE(Get<Image>("Broken").GetComponent<TurningPicture>()->turning);

    Destroy(canvas);
    RunFrames(1);
    EXPECT_FALSE(Turning().Picture());
}

} // namespace
} // namespace rz
