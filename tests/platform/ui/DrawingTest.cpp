/*
 * Renders interface markup and checks the captured pixels of the 1280 by 720 screen, together with
 * the number of draw calls. Some tests look at single points chosen just inside or outside an
 * edge, one compares whole frames byte by byte, and the last projects a canvas placed in the world
 * through a camera.
 */
#include "UiTest.h"
#include "platform/display/Screen.h"
#include "platform/gl/Compositor.h"
#include "platform/gl/Gpu.h"
#include "platform/gl/Texture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

using UiDrawingTest = UiTest;

TEST_F(UiDrawingTest, CutsCornersMasksAndFillsAndBatchesManyPictures) {
    std::string pictures;
    for (int i = 0; i < 40; ++i) {
        // Each picture gets a colour of its own, so a mix-up among the batched pictures would show
        // in the pixel test.
        AddResource(fmt::format("Test/{}.png", i), Bitmap(100, 100, Color::Rgb(i * 6)).EncodePng());
        pictures += fmt::format(R"(<Image src="Test/{}.png" width="20"/><Icon icon="star" size="10"/>)", i);
    }
    Show(R"(<Image anchor="topLeft" width="100" height="100" color="#F00" radius="50" fill="0.6" fillMode="radial"/>
            <Mask anchor="topRight" width="100" height="100"><Image width="400" height="400" color="#0F0"/></Mask>
            <CanvasGroup anchor="center" width="600" height="400" alpha="0.5"><Image color="#FFF"/></CanvasGroup>
            <Row anchor="bottomLeft" gap="0">)" +
         pictures + "</Row>");
    const Bitmap screen = Screen::Capture();
    // The red disc has its centre at 50, 50 and is filled clockwise from the top for 0.6 * 360 =
    // 216 degrees. The point 45, 90 lies at about 187 and is red; 15, 60 lies at about 254 and is
    // empty; 97, 3 is in the cut corner. White at half alpha over black gives 0x808080.
    const std::tuple<int, int, unsigned> pixels[] = {
        {70, 30, 0xFF0000},   {45, 90, 0xFF0000}, {15, 60, 0},          {97, 3, 0},
        {1190, 90, 0x00FF00}, {1170, 90, 0},      {640, 360, 0x808080}, {39 * 30 + 10, 710, 39 * 6},
    };
    for (const auto& [x, y, expected] : pixels) {
        const Color error = screen.At(x, y) - Color::Rgb(expected);
        EXPECT_LT(glm::length(Vector3(error.r, error.g, error.b)), 0.01f) << x << ' ' << y;
    }
    Screen::Capture();
    // Forty pictures and forty icons, along with the mask and the group, have to share at most
    // three calls.
    EXPECT_LE(Service<Gpu>().Drawn().drawCalls, 3);
}

TEST_F(UiDrawingTest, PicturesOfATextureMadeAtRunTimeWaitForOneAnotherButNotUnderWhatCoversThem) {
    const auto sheet = std::make_shared<Texture>(Bitmap(64, 64, Color::Rgb(0x00FF00)));
    std::string tiles;
    for (int i = 0; i < 12; ++i) {
        // Plate, picture and label alternate in the tree. Drawn strictly in that order, each tile
        // would switch textures anew.
        tiles += fmt::format(R"(<Column name="T{}" gap="0"><Image width="60" height="60" color="#202020"><Image
                                name="P{}" width="40" height="40" anchor="center"/></Image><Label text="{}"/></Column>)",
                             i, i, i);
    }
    Show(R"(<Row anchor="topLeft" gap="10">)" + tiles +
         R"(</Row><Image anchor="topLeft" offset="10 10" width="10" height="10" color="#FF0000"/>)");
    for (int i = 0; i < 12; ++i) Get<Image>(fmt::format("P{}", i)).SetTexture(sheet);
    RunFrames(1);
    const Bitmap screen = Screen::Capture();
    // Twelve pictures that overlap nothing between them can wait and go out together, which keeps
    // the whole screen within four calls.
    EXPECT_LE(Service<Compositor>().OverlaysDrawn().drawCalls, 4);
    // Over the first picture, the red square stays on top; the others show theirs, over their plates.
    EXPECT_EQ(screen.At(15, 15), Color::Rgb(0xFF0000));
    EXPECT_EQ(screen.At(30, 30), Color::Rgb(0x00FF00));
    // Tiles are 60 wide with a gap of 10, so the last one starts at 11 * 70 and its middle is 30
    // further on.
    EXPECT_EQ(screen.At(11 * 70 + 30, 30), Color::Rgb(0x00FF00));
}

TEST_F(UiDrawingTest, AFrameComesOutWholeWhenItOverflowsTheAtlas) {
    Show(R"(<Label anchor="topLeft" text="first"/><Label name="Big" size="380" shrink="1" color="$clear" width="9000"/>
            <Label anchor="bottomRight" text="last"/>)");
    const Bitmap plain = Screen::Capture();
    // Twenty sizes of very large letters bring new glyphs with each round until the atlas is full.
    // The label is transparent, so the two visible labels must come out exactly as in the plain
    // frame, even in the round that overflows.
    for (int size = 300; size < 380; size += 4) {
        Get<Label>("Big").SetText(std::string(30, 'W') + "@");
        Get<Label>("Big").SetSize(static_cast<float>(size));
        // Four bytes per pixel, compared over the whole screen; the assertion stops at the first
        // size that differs.
        ASSERT_TRUE(std::equal(plain.Pixels(), plain.Pixels() + 1280 * 720 * 4, Screen::Capture().Pixels())) << size;
    }
}

TEST_F(UiDrawingTest, ACanvasInTheWorldFollowsTheCamera) {
    const SceneObject& eye = Build(R"(<Camera tag="MainCamera"/>)");
    SceneObject& tag = Build(R"(<Canvas world="true" width="200" height="100" position="1 1 10"/>)");
    Widget& widget = *tag.GetComponent<Widget>();
    // A hundred canvas pixels make one unit, so 200 by 100 spans 2 by 1 around the centre at 1, 1.
    // The upper left corner, the widget's local origin, is then at 0, 1.5.
    const Vector2 corner = eye.GetComponent<Camera>()->WorldToScreen({0, 1.5f, 10});
    EXPECT_LT(glm::distance(widget.LocalToScreen({}), corner), 0.01f);
    // Puts the canvas behind the camera, where a projection alone could still yield a point on the
    // screen.
    tag.SetPosition({1, 1, -10});
    EXPECT_FALSE(Ui::IsVisible(widget));
}

} // namespace
} // namespace rz
