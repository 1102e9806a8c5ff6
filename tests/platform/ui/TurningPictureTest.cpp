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
    EXPECT_LE(Service<Compositor>().OverlaysDrawn().drawCalls, 2);
    EXPECT_GT(Turning().Drawn().drawCalls, 0);
    EXPECT_LE(Turning().Drawn().drawCalls, Turning().cellsPerFrame);

    // The plate stands in the middle of its cell, and turns.
    RunSeconds(0.6);
    for (int frame = 0; frame < 3; ++frame) Screen::Capture();
    const Bitmap after = Screen::Capture();
    EXPECT_GT(before.At(64, 64).r, 0.3f);
    int changed = 0;
    for (int x = 0; x < 128; ++x) {
        const Color step = before.At(x, 64) - after.At(x, 64);
        changed += glm::length(Vector3(step.r, step.g, step.b)) > 0.1f;
    }
    EXPECT_GT(changed, 8);
}

TEST_F(TurningPictureTest, WithEveryCellTakenTheStillStaysAndAClosedWindowLetsThePictureGo) {
    Get<Widget>("P5").Object().SetActive(false);
    std::vector<int> others;
    while (true) {
        const int cell = Turning().Claim("Test/Plate");
        if (cell < 0) break;
        others.push_back(cell);
    }
    EXPECT_EQ(others.size() + 5, TurningModels::Cells);
    Get<Widget>("P5").Object().SetActive(true);
    for (int frame = 0; frame < 4; ++frame) Screen::Capture();
    EXPECT_NE(Picture(5).GetTexture(), Turning().Picture());
    EXPECT_EQ(Picture(0).GetTexture(), Turning().Picture());

    for (const int cell : others) Turning().Release(cell);
    Destroy(canvas);
    RunFrames(1);
    EXPECT_FALSE(Turning().Picture());
    EXPECT_EQ(Turning().Claim("Test/Missing"), -1);
}

} // namespace
} // namespace rz
