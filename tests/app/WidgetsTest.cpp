/*
 * Builds small widget trees from markup and checks how their components behave as frames pass and
 * touches arrive: a pooled list, a tab bar, link and delayed buttons, sliding panels and looping
 * animations. Two local classes give the pooled list a concrete row, which remembers the number it
 * was set up with. The tests typically change a component, let frames or seconds run, and then
 * read the resulting positions or values.
 */
#include <numeric>

#include "app/widgets/PooledScrollRect.h"
#include "app/widgets/TogglePanel.h"
#include "app/widgets/UIPanelsSelector.h"
#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/templates/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "playtest/Player.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

class NumberRow : public PooledScrollRectElement<int> {
public:
    // The placement is an index into the whole list, not into the pool; at() throws if the list
    // ever hands out one beyond the data.
    void Setup(int placement, const std::vector<int>& allData) override { shown = allData.at(placement); }

    // The value -1 does not occur in the test data, so a row that was never set up cannot pass for
    // a right one.
    int shown = -1;

    BOOST_DESCRIBE_CLASS(NumberRow, (Component), (shown), (), ())
};

class NumberList : public PooledScrollRect<int, NumberRow> {
    BOOST_DESCRIBE_CLASS(NumberList, (PooledScrollBase), (), (), ())
};

// Registration lets the markup name these classes in its component attribute.
RZ_COMPONENT(NumberRow);
RZ_COMPONENT(NumberList);

using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, APooledListShowsTheRightEntriesAfterAnyJump) {
    AddResource("Row.xml", R"(<Widget component="NumberRow" height="100"/>)");
    SceneObject& canvas = Build(R"(<Canvas><ScrollView component="NumberList" Template="Row" anchor="top" width="300"
                                   height="450"><Column gap="0"/></ScrollView></Canvas>)");
    const auto list = canvas.GetComponentInChildren<NumberList>();
    const auto view = list->GetComponent<ScrollView>();
    list->_scrollListData.resize(40);
    // Each entry equals its own index, so the number a row shows tells which entry it holds.
    std::iota(list->_scrollListData.begin(), list->_scrollListData.end(), 0);
    list->Object().SetActive(false);
    list->Object().SetActive(true);

    // The content is 40 * 100 = 4000 high and the view 450, which leaves 3550 to scroll. Position
    // 0.12 is an offset of 426, so entry 4 comes first. At 1.0 the offset of 3550 falls in entry
    // 35, but six rows must fit before the end, so the first is 34.
    for (const auto& [position, first] :
         {std::pair{0.0f, 0}, {0.03f, 1}, {0.12f, 4}, {1.0f, 34}, {0.9f, 31}, {0.5f, 17}, {0.0f, 0}}) {
        view->SetPosition(position);
        RunFrames(1);
        const auto rows = canvas.GetComponentsInChildren<NumberRow>();
        // A view of 450 can touch at most six rows of 100, for instance when the offset is 60, so
        // the pool never needs more.
        ASSERT_EQ(rows.size(), 6u);
        for (int entry = first; const Ref<NumberRow>& row : rows) {
            EXPECT_EQ(row->shown, entry);
            // The row lies where its entry would in a full list, so entry 4 is at 400. The
            // increment moves the expectation on to the next row.
            EXPECT_EQ(row->GetComponent<Widget>()->LocalRect().position.y, 100 * entry++);
        }
    }
    // The list notices the shorter data on the next frame without being switched off, and keeps
    // only the rows it needs.
    list->_scrollListData = {7, 8};
    RunFrames(1);
    EXPECT_EQ(canvas.GetComponentsInChildren<NumberRow>().size(), 2u);
}

TEST_F(WidgetsTest, ATogglePanelFollowsTouchesAndItsOwner) {
    const auto panel = Build(R"(<Canvas><TabBar component="TogglePanel" anchor="center">
                                  <Tab text="Low" isOn="true"/><Tab text="Medium"/><Tab text="High"/>
                                </TabBar></Canvas>)")
                           .GetComponentInChildren<TogglePanel>();
    // The owner selects "Medium" before anyone listens, so the first tap below hits the tab that
    // is already on and raises nothing. Only "High" and "Low" report, as 2 and 0.
    panel->ValueChange(1);
    std::vector<int> values;
    panel->onValueChanged.Subscribe(panel, [&](int value) { values.push_back(value); });
    playtest::Player().Play("tap \"Medium\"\ntap \"High\"\ntap \"Low\"");
    EXPECT_THAT(values, testing::ElementsAre(2, 0));
}

TEST_F(WidgetsTest, ALinkIsShownOnlyWhenItIsSetAndCanOpenAndADelayedButtonRests) {
    // The buttons find their links by setting name: "vk" reads links.vk. That address cannot be
    // opened here, so its button stays hidden, while the web address of "store" can.
    Files::Write(dataFolder / "config.ini",
                 "links.store = https://example.org/game\nlinks.vk = market://details?id=a.b");
    Build(R"(<Canvas><Row>
               <Button component="LinkButton" setting="vk" text="No"/>
               <Button component="LinkButton CanvasGroup DelayedButton" canvasGroup="#" delayTime="2" setting="store"/>
             </Row></Canvas>)");
    playtest::Player().Play("expect not text \"No\"\ntap LinkButton\ntap LinkButton");
    EXPECT_THAT(Device::OpenedUrls(), testing::Each("https://example.org/game"));
    // Each also passes on an empty list, so the count is needed to prove that both taps got
    // through.
    EXPECT_EQ(Device::OpenedUrls().size(), 2u);
    // The button rests for its delayTime of 2 seconds after the first tap, so the second one can
    // land only after that.
    EXPECT_GT(Time::Now(), 2);
    EXPECT_FALSE(Device::OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(Device::OpenUrl("market://details?id=a.b"));
}

TEST_F(WidgetsTest, OnlyOnePanelStaysOpen) {
    SceneObject& root = Build(R"(<UIPanelsSelector>
                                   <PanelControl field="panels" id="1" panelTransform="#" openPosition="-80"/>
                                   <PanelControl field="panels" id="2" panelTransform="#" openPosition="-90"/>
                                 </UIPanelsSelector>)");
    // Opening panel 2 closes panel 1, and choosing the open panel again closes it, which leaves
    // both at 0.
    for (const auto& [id, first, second] : {std::tuple{1, -80, 0}, {2, 0, -90}, {2, 0, 0}}) {
        root.GetComponent<UIPanelsSelector>()->ChangePanelState(id);
        // Long enough for the panels to finish sliding, so the positions can be compared exactly.
        RunSeconds(0.6);
        EXPECT_EQ(root.Child(0).LocalPosition().y, first);
        EXPECT_EQ(root.Child(1).LocalPosition().y, second);
    }
}

TEST_F(WidgetsTest, LoopingAnimationsStartOver) {
    SceneObject& root = Build(R"(<Object>
        <DataAnimation duration="2" startTransform="#From" endTransform="#To" middleScale="3"/>
        <TweenAnimationRotation angles="0 90 0" delay="1"/>
        <Object name="From"/><Object name="To" position="10 0 0"/>
      </Object>)");
    for (int loop = 0; loop < 2; ++loop) {
        // Just before the middle of the 2-second loop, the scale is close to its middle value 3,
        // and the rotation is still in its 1-second delay.
        RunSeconds(0.95);
        EXPECT_NEAR(root.Child(0).LocalScale().x, 3, 0.1);
        EXPECT_NEAR(root.Child(1).LocalEuler().y, 0, 0.1);
        // At 1.95 seconds the object has almost reached the end point, and the rotation is close
        // to 90 degrees.
        RunSeconds(1);
        EXPECT_NEAR(root.Child(0).LocalPosition().x, 10, 0.1);
        EXPECT_NEAR(root.Child(1).LocalEuler().y, 90, 2);
        // Completes the 2 seconds, so the next round meets the animations at the same phase and
        // would show a failure to start over.
        RunSeconds(0.05);
    }
}

} // namespace

} // namespace rz
