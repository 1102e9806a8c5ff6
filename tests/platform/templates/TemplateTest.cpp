/*
 * Builds objects from XML markup and checks what arrives in their components. Two small
 * components, a lever and a cab, are described through Boost.Describe so that markup can name
 * their members and methods. The tests follow them through linking, operations, cloning, and
 * fragments with styles, and end with a table of mistakes and the messages they must give.
 */
#include "platform/templates/Template.h"

#include "platform/scene/Clone.h"
#include "platform/scene/Operations.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Theme.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Gear { Park, Drive };
// Gives the enumerators their names at run time, which is how gear="Drive" in markup becomes
// Gear::Drive and how "Reverse" is refused.
BOOST_DESCRIBE_ENUM(Gear, Park, Drive)

struct TestLever : Component {
    std::string text;
    Color color;
    Operations onPull;

    BOOST_DESCRIBE_CLASS(TestLever, (Component), (text, color, onPull), (), ())
};
RZ_COMPONENT(TestLever);

// Serves both as an element of a vector and as the content of an optional, so markup has to reach
// members inside a nested struct.
struct Stop {
    Gear gear = Gear::Park;
    Ref<SceneObject> place;
};
BOOST_DESCRIBE_STRUCT(Stop, (), (gear, place))

struct TestCab : Component {
    Ref<TestLever> _main;
    std::vector<Ref<TestLever>> levers;
    Ref<SceneObject> outside;
    std::vector<Stop> stops;
    std::optional<Stop> home;
    std::vector<std::string> calls;
    // Neither this flag nor calls is listed in the description below, unlike the members that
    // markup fills.
    bool linkedWhenCreated = false;

    // Records whether the _main handle was already linked at this moment, which proves that
    // linking comes before creation.
    void OnCreate() override { linkedWhenCreated = bool(_main); }
    void Honk() { calls.emplace_back("honk"); }
    // Writes the gear as its number, so Shift(Drive, 2.5) leaves "1 2.5" and Park leaves a 0.
    void Shift(Gear gear, float speed) { calls.push_back(fmt::format("{} {}", static_cast<int>(gear), speed)); }

    BOOST_DESCRIBE_CLASS(TestCab, (Component), (_main, levers, outside, stops, home, Honk, Shift), (), ())
};
RZ_COMPONENT(TestCab);

// Packs the linking rules into one tree. home.gear creates the optional on the way to its member,
// "#" means the root itself, and "#Roof/Aerial" finds Aerial although an unnamed object lies
// between. The first lever goes into two members at once, and the second leaves the speed of Shift
// open.
constexpr const char* cabXml = R"xml(
    <Object component="TestCab" position="1 2 3" home.gear="Drive">
      <Set member="stops">
        <Item gear="Drive" place="#Roof/Aerial"/>
        <Item place="#"/>
      </Set>
      <TestLever field="_main levers" onPull="Honk; Shift(Drive, 2.5)"/>
      <TestLever field="levers" onPull="TestCab.Shift(Park)"/>
      <Object name="Roof"><Object><Object name="Aerial"/></Object></Object>
    </Object>)xml";

using TemplateTest = EngineTest;

TEST_F(TemplateTest, SetsMembersAndLinksHandlesAndOperationsBeforeCreation) {
    SceneObject& root = Build(cabXml);
    const auto cab = root.GetComponent<TestCab>();
    EXPECT_EQ(root.Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(cab->linkedWhenCreated);
    EXPECT_EQ(cab->home->gear, Gear::Drive);
    ASSERT_EQ(cab->stops.size(), 2u);
    EXPECT_EQ(cab->stops[0].place->name, "Aerial");
    // The second Item names no gear and points to "#", so its place is the object that carries the
    // cab.
    EXPECT_TRUE(cab->stops[1].place == &root);

    // Two, since the first lever is listed in levers as well as held by _main; levers[1] is
    // therefore the second one.
    ASSERT_EQ(cab->levers.size(), 2u);
    cab->_main->onPull.Raise();
    // The markup fixed only Park, so the raised 0.25 becomes the missing speed and the call reads
    // "0 0.25".
    cab->levers[1]->onPull.Raise(0.25f);
    EXPECT_THAT(cab->calls, ElementsAre("honk", "1 2.5", "0 0.25"));
}

TEST_F(TemplateTest, CloneRemapsWhatPointedInsideAndKeepsTheRest) {
    const auto original = Build(cabXml).GetComponent<TestCab>();
    // This object lies outside the cloned tree, so the copy has to keep pointing to the same one,
    // while handles to parts within the tree move to the copied parts.
    original->outside = SceneObject::Create("Street");
    original->Object().SetActive(false);

    TestCab& copy = Clone(original);
    EXPECT_TRUE(copy.linkedWhenCreated);
    EXPECT_TRUE(copy.outside == original->outside);
    EXPECT_TRUE(copy.stops[0].place->IsWithin(copy.Object()));
    copy._main->onPull.Raise();
    // Honk and Shift both land in the copy's own list. Had the operations kept their old target,
    // the original's list would have filled instead.
    EXPECT_EQ(copy.calls.size(), 2u);
    EXPECT_TRUE(original->calls.empty());
}

TEST_F(TemplateTest, FragmentsTakeParametersSlotsStylesAndEdits) {
    // A style named after a component applies to it without being asked for, while testWarning has
    // to be named. "$testHot 0.5" takes the theme's red and sets its alpha to 0.5.
    AddResource("Theme/Test.xml", R"(<Theme><Value name="testHot" is="#FF0000"/><Style name="TestLever" text="plain"/>
                                <Style name="testWarning" color="$testHot 0.5" text="careful"/></Theme>)");
    AddResource("Fragments/Console.xml", R"(
        <Fragment title="" extra="false">
          <Object>
            <TestLever name="Title" text="{title}"/>
            <Object name="Extra" if="{extra}"/>
            <Object name="Body"><Slot/></Object>
            <Object name="Foot"><Slot name="foot"/></Object>
          </Object>
        </Fragment>)");

    // The use of a fragment mixes parameters (title, extra), an attribute for the built root
    // (scale), children for the slots and an edit. Pedal goes to the slot named foot, Alarm to the
    // unnamed one, and Node changes the existing Body instead of adding an object. "$$" stands for
    // a plain dollar sign.
    SceneObject& full = Build(R"(
        <Console title="$$5" extra="true" scale="2">
          <Object name="Pedal" slot="foot"/>
          <TestLever name="Alarm" style="testWarning" text="own"/>
          <Node find="Body" tag="edited"/>
        </Console>)");
    EXPECT_EQ(full.LocalScale(), Vector3(2));
    EXPECT_EQ(full.Find("Title")->GetComponent<TestLever>()->text, "$5");
    EXPECT_TRUE(full.Find("Extra") && full.Find("Foot/Pedal"));
    EXPECT_EQ(full.Find("Body")->tag, "edited");
    const auto alarm = full.Find("Body/Alarm")->GetComponent<TestLever>();
    // An attribute on the element itself wins over its style, though the style still supplies the
    // colour.
    EXPECT_EQ(alarm->text, "own");
    EXPECT_EQ(alarm->color, (Color{1, 0, 0, 0.5f}));

    SceneObject& bare = Build("<Console/>");
    EXPECT_FALSE(bare.Find("Extra"));
    const auto title = bare.Find("Title")->GetComponent<TestLever>();
    // With no title given, the text of the component's default style shows through.
    EXPECT_EQ(title->text, "plain");
    // Applied later by code, a named style replaces the text that the default style had set.
    ApplyStyle(title->Object(), "testWarning");
    EXPECT_EQ(title->text, "careful");
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndLine) {
    AddResource("Loop.xml", "<Object>\n<Include src='Loop'/></Object>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Nothing/>", "Test.xml:2: unknown component Nothing"},
        {"<TestLever\n size='3'/>", "Test.xml:3: unknown member size"},
        {"<TestLever color='plaid'/>", "Test.xml:2: \"plaid\" is not a colour"},
        {"<TestLever color='$plaid'/>", "Test.xml:2: the theme has no value $plaid"},
        {"<TestLever style='plaid'/>", "Test.xml:2: unknown style \"plaid\""},
        {"<TestLever onPull='Fly'/>", "Test.xml:2: unknown operation Fly"},
        {"<TestLever onPull='Shift(Reverse, 1)'/>", "Test.xml:2: \"Reverse\" is not a value of Gear"},
        {"<TestLever onPull='Shift'/>", "Test.xml:2: Shift takes 2 arguments"},
        {"<TestLever field='_other'/>", "Test.xml:2: no component at or above TestLever has a handle named _other"},
        {"<Object field='_main'/>", "Test.xml:2: Object has nothing that fits"},
        {"<Set member='outside' is='#Moon'/>", "Test.xml:2: no object is named #Moon"},
        {"<Include src='../secret'/>", "Test.xml:2: ../secret.xml: no such resource"},
        {"<Include src='Loop'/>", "Loop.xml:2: includes itself"},
        {"<Object>", "Test.xml:2: "},
    };
    for (const auto& [inner, message] : cases) {
        EXPECT_THAT(FailureOf([&] { Build(fmt::format("<TestCab>\n{}</TestCab>", inner)); }), HasSubstr(message));
    }
}

} // namespace
} // namespace rz
