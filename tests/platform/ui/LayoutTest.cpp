/*
 * Lays out small pieces of markup on a 1280 by 720 screen and compares the resulting rectangle of
 * the widget named A with one worked out by hand. Further tests change text and hierarchy after
 * the first layout, list texts that do not fit, and repeat placements in Arabic, where left and
 * right change sides.
 */
#include "UiTest.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"

namespace rz {
namespace {

class LayoutTest : public UiTest {
protected:
    // Gives left, top, width and height in whole pixels, so that a failed comparison prints both
    // rectangles in readable form.
    std::string Where(std::string_view name) {
        const Rect rect = Get(name).ScreenRect();
        return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", rect.position.x, rect.position.y, rect.size.x, rect.size.y);
    }
};

TEST_F(LayoutTest, PlacesAWidgetByTheRulesOfItsParent) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Widget name="A" margin="10 20"/>)", "20 10 1240 700"},
        {R"(<Widget name="A" anchor="bottomRight" width="25%" height="40" offset="-5 0"/>)", "955 680 320 40"},
        {R"(<Row gap="10" padding="5"><Widget width="110"/><Widget grow="1"/><Widget name="A" grow="3" height="20"/></Row>)",
         "420 350 855 20"},
        {R"(<Row gap="0"><Widget grow="1" maxWidth="80"/><Widget name="A" grow="1" alignSelf="stretch"/></Row>)",
         "80 0 1200 720"},
        {R"(<Column justify="between"><Widget height="9"/><Widget name="A" height="20"/></Column>)", "0 700 1280 20"},
        {R"(<Column name="A" anchor="center" gap="10" padding="5"><Widget width="90" height="20"/>
              <Widget active="false" height="99"/><Object><Widget height="60"/></Object><Row hideEmpty="true"/></Column>)",
         "590 310 100 100"},
        {R"(<Row wrap="true" gap="10"><Widget width="700" height="30"/><Widget name="A" width="600" height="5"/></Row>)",
         "0 40 600 5"},
        {R"(<Grid cellWidth="500" cellHeight="50" gap="20"><Widget/><Widget/><Widget/><Widget name="A"/></Grid>)",
         "650 70 630 50"},
        {R"(<Grid rows="2" cellWidth="90" cellHeight="50" gap="10"><Widget/><Widget/><Widget name="A"/></Grid>)",
         "100 0 90 50"},
        {R"(<Grid columns="3" square="true" cellWidth="200" gap="20"><Widget/><Widget/><Widget/><Widget name="A"/></Grid>)",
         "320 220 200 200"},
        {R"(<Grid columns="2" square="true" cellWidth="900" gap="0"><Widget/><Widget name="A"/></Grid>)",
         "640 0 640 640"},
        {R"(<Widget width="200" height="100" scale="2" position="10 0 0"><Widget name="A" width="50%"/></Widget>)",
         "550 260 200 200"},
        {R"(<Column anchor="top" width="100" gap="0"><Widget height="100"/>
              <Column><ScrollView name="A"><Widget height="5000"/></ScrollView></Column></Column>)",
         "590 100 100 620"},
    };
    for (const auto& [widgets, expected] : cases) {
        Show(widgets);
        EXPECT_EQ(Where("A"), expected) << widgets;
    }
}

TEST_F(LayoutTest, FollowsChangesOfTextAndHierarchy) {
    Show(R"(<Column width="200" anchor="top" gap="0"><Label name="Text" size="20" lineHeight="1" text="1"/>
              <Widget name="Gap" height="100"/><Widget name="Last" height="10"/></Column>)");
    EXPECT_EQ(Where("Last"), "540 120 200 10");
    Get<Label>("Text").SetText("a sentence that needs two lines");
    // A second line of 20 pushes the last widget from 120 to 140, with no frame run in between.
    EXPECT_EQ(Where("Last"), "540 140 200 10");
    Destroy(canvas->FindDeep("Gap"));
    RunFrames(1);
    EXPECT_EQ(Where("Last"), "540 40 200 10");
}

TEST_F(LayoutTest, ReportsTextsThatAreCutShortOrOverlap) {
    Show(R"(<Column anchor="topLeft" width="100">
              <Label lines="1" text="just shrinks"/>
              <Label lines="1" text="far too long to shrink into it"/>
              <Label style="playerText" text="a player's endless nickname"/>
            </Column>
            <Label anchor="center" text="one"/><Label anchor="center" text="two"/>)");
    // The first label fits after shrinking, and the playerText style allows a name to be cut, so
    // neither is listed. Of two overlapping texts, the later one is named first.
    EXPECT_THAT(Ui::TextFaults(),
                testing::ElementsAre("\"far too long to shrink into it\" is cut short", "\"two\" overlaps \"one\""));
}

TEST_F(LayoutTest, InArabicEverythingIsPlacedAsInAMirrorExceptWhereItKeepsItsSides) {
    Translation::SetLanguage("ar");
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Row gap="10" padding="5"><Widget width="110"/><Widget name="A" width="100" height="20"/></Row>)",
         "1055 350 100 20"},
        {R"(<Widget name="A" anchor="bottomRight" width="25%" height="40" offset="-5 0"/>)", "5 680 320 40"},
        {R"(<Grid cellWidth="500" cellHeight="50" gap="20"><Widget/><Widget/><Widget/><Widget name="A"/></Grid>)",
         "0 70 630 50"},
        {R"(<Row anchor="topLeft" width="300" keepSides="true"><Widget width="110"/><Widget name="A" width="100" height="20"/>
            </Row>)",
         "1106 0 100 20"},
    };
    for (const auto& [widgets, expected] : cases) {
        Show(widgets);
        EXPECT_EQ(Where("A"), expected) << widgets;
    }

    // A row that scrolls starts at its right, and follows the finger.
    Show(R"(<ScrollView horizontal="true" anchor="topLeft" width="400" height="100">
              <Row gap="0" align="stretch"><Widget name="First" width="300"/><Widget name="Last" width="300"/></Row>
            </ScrollView>)");
    EXPECT_EQ(Where("First"), "980 0 300 100");
    Drag({1000, 50}, {1100, 50}, 4);
    // The view covers 880 to 1280, so Last begins out of sight at 680; dragging 100 to the right
    // brings it to 780.
    EXPECT_EQ(Where("Last"), "780 0 300 100");

    // A slider runs from the right.
    Show(R"(<Slider name="S" anchor="topLeft" width="400" height="64" min="0" max="10"/>)");
    EXPECT_GT(Get<Slider>("S").ScreenPointOf(0).x, Get<Slider>("S").ScreenPointOf(10).x);
    // The slider spans 880 to 1280, so a tap 10 pixels from its right end is close to the minimum.
    Tap({1270, 32});
    EXPECT_LT(Get<Slider>("S").Value(), 1);

    // A short line in a field reads from the right, and a tap there lands among its letters, not after them.
    Show(R"(<TextField name="F" anchor="topLeft" width="400" height="64" text="abcdef"/>)");
    Tap({1214, 32});
    Send({.kind = Kind::Text, .text = "x"});
    EXPECT_THAT(Get<TextField>("F").Text(), testing::AllOf(testing::SizeIs(7), testing::Not(testing::EndsWith("x"))));
    Translation::SetLanguage("en");
}

} // namespace
} // namespace rz
