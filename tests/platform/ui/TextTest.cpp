/*
 * Checks text from its markup to its translated form: the parsing of tags, the shaping of Arabic,
 * and labels that follow the language. The remaining tests read the shipped resources instead of
 * samples of their own, so a new template or language entry is covered without a change here. They
 * look for texts without a translation, placeholders that differ, windows that fail to build and
 * gallery pages whose texts do not fit.
 */
#include <algorithm>
#include <set>

#include "UiTest.h"
#include "platform/assets/Resources.h"
#include "platform/core/Text.h"
#include "platform/preferences/Preferences.h"
#include "platform/templates/Expansion.h"
#include "platform/templates/Template.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

using UiTextTest = UiTest;

TEST_F(UiTextTest, TagsNestAndAnythingElseIsShownAsItStands) {
    const RichText text = RichText::Parse("<b>a<color=#FF0000>b<color=$white>c</color>d</color></b>e");
    EXPECT_EQ(text.characters, U"abcde");
    // Styles are kept per character: index 3 is "d", still bold after the inner colour has closed,
    // and index 4 is "e", outside all tags.
    EXPECT_TRUE(text.styles[3].bold && !text.styles[4].bold && !text.styles[4].color);
    EXPECT_EQ(text.styles[2].color, Colors::White);
    // Closing the inner colour brings back the outer one instead of clearing it.
    EXPECT_EQ(text.styles[3].color, Color::Rgb(0xFF0000));

    // An unknown tag, a colour that the theme lacks and an unfinished bracket all stay visible as
    // typed.
    for (const std::string plain : {"1 < 2 > 0", "<size=9>x", "<color=$nothing>", "a<"}) {
        EXPECT_EQ(Text::Encode(RichText::Parse(plain).characters), plain);
    }
    // Escaping has to survive text that already looks like tags, <lt> included.
    EXPECT_EQ(RichText::Parse(RichText::Escape("<b><lt><<i>")).characters, U"<b><lt><<i>");
}

TEST_F(UiTextTest, ArabicIsJoinedAndRunsRightToLeftAroundItsNumbers) {
    TextBlock block;
    block.SetText(RichText::Literal("ببب 12"));
    block.Fit({500, 50}, {});
    std::vector<size_t> order;
    std::set<int> forms;
    for (const PlacedGlyph& glyph : block.Glyphs()) {
        // Index 0 is the glyph that fonts show for a missing character.
        EXPECT_NE(glyph.id.index, 0);
        // Glyphs without an advance take up no place in the line, so they would only blur the
        // order being checked.
        if (glyph.advance == 0) continue;
        order.push_back(glyph.character);
        if (glyph.character < 3) forms.insert(glyph.id.index);
    }
    // From left to right: the number keeps its digits in order as characters 4 and 5, then come
    // the space and the letters backwards.
    EXPECT_THAT(order, testing::ElementsAre(4, 5, 3, 2, 1, 0));
    // The same letter three times needs three shapes: at the start, in the middle and at the end
    // of the word.
    EXPECT_EQ(forms.size(), 3);
}

TEST_F(UiTextTest, LabelsFollowTheLanguageUnlessCodeGaveThemAPlainText) {
    AddResource("Languages/Test.xml", R"(<Texts><Text key="test_pair" en="{0} of {1}" de="{1}: {0}"/></Texts>)");
    Show(R"(<Row><Label name="Key" text="Cancel"/><Label name="Plain"/><Label name="Filled"/></Row>)");
    Get<Label>("Plain").SetText("Cancel");
    // The argument looks like a placeholder itself. It must be put in as it stands, so German
    // gives "7: {1}" and not a second substitution.
    Get<Label>("Filled").SetTranslated("test_pair", "{1}", 7);
    const float englishWidth = Get("Key").Size().x;

    Translation::SetLanguage("de");
    EXPECT_EQ(Get<Label>("Key").PlainText(), "Abbrechen");
    // The new width is there at once, without a frame in between.
    EXPECT_GT(Get("Key").Size().x, englishWidth);
    EXPECT_EQ(Get<Label>("Plain").PlainText(), "Cancel");
    EXPECT_EQ(Get<Label>("Filled").PlainText(), "7: {1}");
    EXPECT_EQ(Service<Preferences>().GetString("LANGUAGE"), "de");
    Translation::SetLanguage("fr");
    // The entry has no French text, so the English pattern steps in.
    EXPECT_EQ(Get<Label>("Filled").PlainText(), "{1} of 7");
}

// Walks an element and its children. Only captions of the listed tags and placeholders count as
// text; translate="false" exempts the element itself, but its children are still visited.
void ExpectTranslated(const Markup& element, const std::string& address) {
    static const std::set<std::string> captioned{"Label", "Button", "Toggle", "VirtualButton"};
    std::string text;
    bool translate = true;
    for (const auto& [name, value, origin] : element.attributes) {
        if (name == "placeholder" || (name == "text" && captioned.contains(element.tag))) text = value;
        if (name == "translate") translate = value == "true";
    }
    // The range check comes first because isalpha is undefined for values that do not fit an
    // unsigned char.
    const auto isLetter = [](char32_t c) { return c < 128 && std::isalpha(static_cast<int>(c)); };
    // Parsing removes the tags, so the letters of a tag name do not count; a text of digits or
    // signs needs no translation.
    if (translate && std::ranges::any_of(RichText::Parse(text).characters, isLetter)) {
        EXPECT_TRUE(Translation::Has(text, "en")) << address << ": \"" << text << "\" is in no file of Languages/";
    }
    for (const Markup& child : element.children) ExpectTranslated(child, address);
}

TEST_F(UiTextTest, EveryTextOfATemplateIsInEveryLanguage) {
    for (const std::string& address : Resources::List("Prefabs")) {
        if (address.ends_with(".xml"))
            ExpectTranslated(Expand(Markup::Parse(Resources::Read(address), address)), address);
    }
    for (const std::string& address : Resources::List("Languages")) {
        for (const Markup& entry : Markup::Parse(Resources::Read(address), address).children) {
            for (const std::string_view code : Translation::Codes) {
                const std::string* text = entry.Find(code);
                ASSERT_TRUE(text && !text->empty()) << entry.origin.Fault(code).what() << " is missing";
                for (const char* place : {"{0}", "{1}", "{2}"}) {
                    // A placeholder has to be in both texts or in neither; its position and the
                    // number of its uses may differ.
                    EXPECT_EQ(text->find(place) == text->npos, entry.Require("en").find(place) == text->npos)
                        << entry.origin.Fault(code).what() << " differs in " << place;
                }
            }
        }
    }
}

TEST_F(UiTextTest, EveryWindowBuilds) {
    for (const std::string& address : Resources::List("Prefabs")) {
        if (!address.ends_with("Dialog.xml")) continue;
        // Compares with the result of a function that does nothing, so a failed check prints the
        // message of the window that did not build.
        EXPECT_EQ(FailureOf([&] { Template::Load(address)->InstantiateAsleep(); }), FailureOf([] {}));
    }
}

TEST_F(UiTextTest, TheGalleryFitsInEveryLanguage) {
    const SceneObject& gallery = Instantiate("Prefabs/Gallery");
    for (const SceneObject* shown : gallery.Children()) {
        // Leaves one page active at a time, or texts of different pages would be reported as
        // overlapping.
        for (SceneObject* page : gallery.Children()) page->SetActive(page == shown);
        for (const std::string_view code : Translation::Codes) {
            Translation::SetLanguage(code);
            EXPECT_THAT(Ui::TextFaults(), testing::IsEmpty()) << shown->name << " in " << code;
        }
    }
}

} // namespace
} // namespace rz
