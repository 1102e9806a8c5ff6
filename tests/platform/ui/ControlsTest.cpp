/*
 * Drives buttons, sliders, tabs, scroll views and text fields with simulated fingers and keys.
 * Each test shows a piece of markup, sends input at screen points or at named widgets, and reads
 * the outcome from the widgets or from a string of clicked names. Much of it concerns who receives
 * an input: what is on top, what holds the finger, and which field keeps the keyboard.
 */
#include "UiTest.h"
#include "platform/input/VirtualInput.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"

namespace rz {
namespace {

class ControlsTest : public UiTest {
protected:
    ControlsTest() {
        // Appends the name of each clicked widget, so clicks records the order as well as the
        // number: "BAA" is B once, then A twice.
        Ui::Clicked().Subscribe(listener, [this](Widget& widget) { clicks += widget.Object().name; });
    }

    Tracked listener;
    std::string clicks;
};

TEST_F(ControlsTest, TouchesAndKeysReachOnlyWhatIsOnTopAndUsable) {
    // A fills the screen, as it has no anchor or size. B is 300 wide but its mask shows 50, so a
    // tap at x = 20 hits B and one at x = 200 falls through to A.
    Show(R"(<Button name="A" key="Return" text="OK"/>
            <Mask anchor="topLeft" width="50" height="50"><Button name="B" anchor="topLeft" width="300"/></Mask>
            <CanvasGroup name="Cover" active="false"><Image color="$ink"/><Button name="C" anchor="top"/></CanvasGroup>)");
    Tap({20, 20});
    Tap({200, 20});
    Key("Return");
    // Reads and clears the record in one step, so the next part starts with no clicks.
    EXPECT_EQ(std::exchange(clicks, ""), "BAA");

    canvas->FindDeep("Cover")->SetActive(true);
    EXPECT_FALSE(Ui::TakesTap(Get("A")));
    Tap("A");
    // A shortcut key obeys the same rule as a finger: while the cover lies over A, Return does not
    // click it.
    Key("Return");
    Tap("C");
    Get<CanvasGroup>("Cover").interactable = false;
    // Not interactable, the group still catches the touch, so neither C nor A below it is clicked.
    Tap("C");
    EXPECT_EQ(std::exchange(clicks, ""), "C");

    Get<CanvasGroup>("Cover").takesTouches = false;
    // Once the group takes no touches, the same tap passes through C and clicks A.
    Tap("C");
    // Pressed on A and lifted over B, the finger clicks neither of them.
    Drag({600, 300}, {20, 20}, 3);
    Send({Kind::PointerUp, 0, {20, 20}});
    Get<Button>("A").SetInteractable(false);
    Tap("A");
    EXPECT_EQ(clicks, "A");
}

TEST_F(ControlsTest, FingersAndKeysHoldVirtualButtonsIndependently) {
    Show(R"(<VirtualButton name="Hop" anchor="left" button="Hop" key="Space"/>
            <VirtualButton name="Left" anchor="right" axis="Steer" axisValue="-1"/>)");
    const Vector2 hop = Ui::CenterOf(Get("Hop"));
    Send({Kind::PointerDown, 1, hop});
    EXPECT_TRUE(VirtualInput::Pressed("Hop"));
    EXPECT_TRUE(Input::Touches().front().onInterface);
    Send({Kind::PointerDown, 2, Ui::CenterOf(Get("Left"))});
    Send({.kind = Kind::KeyDown, .text = "Space"});
    Send({Kind::PointerUp, 1, hop});
    // The key went down while the finger held the button and still holds it, so lifting the finger
    // releases nothing and the key counts as no new press.
    EXPECT_TRUE(VirtualInput::Held("Hop"));
    EXPECT_FALSE(VirtualInput::Pressed("Hop"));
    Send({.kind = Kind::KeyUp, .text = "Space"});
    EXPECT_TRUE(VirtualInput::Released("Hop"));
    EXPECT_EQ(VirtualInput::Axis("Steer"), -1);
    // Finger 2 is still down on Left; the button has to let go of its axis when it is destroyed,
    // or Steer would stay at -1.
    Destroy(canvas);
    RunFrames(1);
    EXPECT_EQ(VirtualInput::Axis("Steer"), 0);
}

TEST_F(ControlsTest, ExactlyOnePhysicsStepSeesATapAtAnyFrameRate) {
    Show(R"(<VirtualButton button="Hop"/>)");
    int seen = 0;
    engine.At(Phase::Simulate).Subscribe(listener, [&] { seen += VirtualInput::Pressed("Hop"); });
    // At 1 ms a frame can pass without a physics step, so the press has to wait for one. At 90 ms
    // one frame holds several steps, and just one of them may see it.
    for (const double frame : {0.001, 0.09}) {
        // Both events are queued before any frame runs, so the tap is already over when the first
        // frame begins.
        Input::Send({Kind::PointerDown, 0, {640, 360}});
        Input::Send({Kind::PointerUp, 0, {640, 360}});
        for (int i = 0; i < 30; ++i) engine.RunFrame(frame);
        EXPECT_EQ(std::exchange(seen, 0), 1) << frame;
    }
}

TEST_F(ControlsTest, ADragFromAButtonScrollsAndCoastsWhileTheGameIsPaused) {
    // With the scale at 0, scrolling and coasting have to run on unscaled time.
    Time::SetScale(0);
    Show(R"(<ScrollView name="View" height="400"><Column gap="0">
              <Button name="A" height="1000"/><Button name="B" height="1000"/><Button name="C" height="100"/>
            </Column></ScrollView>)");
    auto& view = Get<ScrollView>("View");
    float reported = 0;
    view.scrolled.Subscribe(listener, [&](float position) { reported = position; });
    Drag({640, 500}, {640, 300}, 10);
    EXPECT_NEAR(view.Offset(), 200, 0.01);
    Send({Kind::PointerUp, 0, {640, 300}});
    RunSeconds(2);
    EXPECT_GT(view.Offset(), 400);
    // The position is a fraction of the way: 1000 + 1000 + 100 of content less the 400 of the view
    // leaves 1700 to scroll.
    EXPECT_FLOAT_EQ(reported, view.Offset() / 1700);
    // The drag began on a button, but once it scrolls, lifting the finger is no click.
    EXPECT_EQ(clicks, "");

    EXPECT_FALSE(Ui::IsVisible(Get("C")));
    Ui::ScrollIntoView(Get("C"));
    EXPECT_FLOAT_EQ(reported, 1);
    Tap("C");
    EXPECT_EQ(clicks, "C");
    Send({Kind::Wheel, 0, {640, 360}, {0, 1}});
    RunSeconds(1);
    // From the end at 1700, one notch of the wheel goes back about 75; the tolerance leaves room
    // for the easing.
    EXPECT_NEAR(view.Offset(), 1625, 10);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndNotifiesOnlyOfChanges) {
    Show(R"(<Slider name="S" width="400" height="64" min="-5" max="5" wholeNumbers="true"/>)");
    auto& slider = Get<Slider>("S");
    std::vector<float> heard;
    slider.changed.Subscribe(listener, [&](float value) { heard.push_back(value); });
    // 3.2 rounds to the whole number 3 and is heard. Setting 3 again changes nothing, and the
    // silent 0 is not heard either.
    Tap(slider.ScreenPointOf(3.2f));
    slider.SetValue(3);
    slider.SetValueWithoutNotify(0);
    // The finger ends left of the slider, so the value stops at the minimum, -5, in a single step.
    Drag(slider.ScreenPointOf(0), {0, 0}, 1);
    EXPECT_THAT(heard, testing::ElementsAre(3, -5));
}

TEST_F(ControlsTest, OneTabIsOnAndACloneJoinsTheGroup) {
    Show(R"(<TabBar name="Bar"><Tab name="A" isOn="true" shows="#Page"/><Tab name="B" text="OK"/></TabBar>
            <Widget name="Page"/>)");
    Clone(*canvas->FindDeep("B"), canvas->FindDeep("Bar")).name = "C";
    // The first pair gives the braced list its type. Tapping B twice shows that the chosen tab
    // cannot be switched off, and C gets index 2 by joining the group as a clone.
    for (const auto& [tab, index] : {std::pair("B", 1), {"B", 1}, {"C", 2}, {"A", 0}}) {
        Tap(tab);
        EXPECT_EQ(Get<ToggleGroup>("Bar").SelectedIndex(), index);
        EXPECT_EQ(canvas->FindDeep("Page")->ActiveSelf(), index == 0);
    }
}

TEST_F(ControlsTest, ATextFieldEditsByCharactersAndKeepsTheKeys) {
    Show(R"(<Column><TextField name="Name" limit="6"/><TextField name="Sum" accepts="decimal"/>
              <TextField name="Secret" password="true" text="abc"/><Button name="A" key="Return"/></Column>)");
    auto& field = Get<TextField>("Name");
    std::string submitted;
    field.submitted.Subscribe(listener, [&](const std::string& text) { submitted = text; });
    Tap("Name");
    // Six characters fit, counted as characters and not as bytes. The line break is dropped and
    // the tag stays plain text, which leaves "Жук<b>".
    Send({.kind = Kind::Text, .text = "Жук\n<b>long"});
    EXPECT_EQ(field.Text(), "Жук<b>");
    // The cursor stands after the second letter. Delete removes the third and Backspace the
    // second, which leaves "Ж<b>".
    for (const char* key : {"Home", "Right", "Right", "Delete"}) Key(key);
    Send({.kind = Kind::KeyDown, .text = "Backspace"});
    // A key that the field has used must not reach the game as well.
    EXPECT_FALSE(Input::KeyPressed("Backspace"));
    Key("Return");
    EXPECT_EQ(submitted, "Ж<b>");
    // Return was spent on submitting, so button A, which has the same key, stays unclicked.
    EXPECT_EQ(clicks, "");

    Tap("Name");
    Key("A", true);
    Send({.kind = Kind::Text, .text = "x"});
    // Selects everything, cuts the "x" and pastes it twice, hence "xx".
    for (const char* key : {"A", "X", "V", "V"}) Key(key, true);
    Tap("Sum");
    Send({.kind = Kind::Text, .text = "-1a.5.-2"});
    EXPECT_EQ(field.Text(), "xx");
    // The letter, the second point and the minus sign after the start are left out of "-1a.5.-2".
    EXPECT_EQ(Get<TextField>("Sum").Text(), "-1.52");
    EXPECT_EQ(Ui::TextOf(Get("Secret")), "•••");

    // Sum still has the focus here, so its destruction has to give the keyboard back.
    Destroy(canvas);
    RunFrames(2);
    EXPECT_FALSE(Input::KeyboardCaptured());
}

} // namespace
} // namespace rz
