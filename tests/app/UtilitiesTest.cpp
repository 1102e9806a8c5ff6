/*
 * Checks small helpers for rounding, moving entries, changing map keys, clearing and posing scene
 * objects, and scrambling text, with each test independent of the others.
 */
#include <map>

#include "app/utilities/Collections.h"
#include "app/utilities/Mat.h"
#include "app/utilities/StringUtil.h"
#include "app/utilities/TransformEx.h"
#include "support/EngineTest.h"

namespace rz {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, RoundingTakesHalvesToEven) {
    // A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; other values go to the
    // nearest, as 1.26 does with one digit.
    for (const auto& [value, digits, rounded] :
         {std::tuple{2.5f, 0, 2.0f}, {3.5f, 0, 4.0f}, {-2.5f, 0, -2.0f}, {1.26f, 1, 1.3f}, {-0.0626f, 3, -0.063f}}) {
        EXPECT_EQ(Mat::Round(value, digits), rounded);
    }
}

TEST_F(UtilitiesTest, EntriesMove) {
    // The target is the position after removal: taking A out of ABCD and inserting it at 2 gives
    // BCAD. An index outside the list on either side leaves it unchanged.
    for (const auto& [from, to, result] : {std::tuple{0, 2, "BCAD"}, {3, 1, "ADBC"}, {-1, 2, "ABCD"}, {1, 4, "ABCD"}}) {
        std::vector list{'A', 'B', 'C', 'D'};
        ListExtensions::Move(list, from, to);
        EXPECT_EQ(std::string(list.begin(), list.end()), result);
    }
    std::map<int, char> map{{1, 'a'}, {2, 'b'}};
    // The new key is already in use, and its old entry is replaced, so one entry remains.
    EXPECT_TRUE(DictionaryEx::ChangeKey(map, 1, 2));
    EXPECT_EQ(map, (std::map<int, char>{{2, 'a'}}));
    EXPECT_ANY_THROW(DictionaryEx::RenameKey(map, 1, 3));
}

TEST_F(UtilitiesTest, ObjectsAreClearedAndPosed) {
    SceneObject& list = Build(R"(<Object><Object name="Row"/><Object name="Header"/><Object name="Row"/></Object>)");
    TransformEx::Clear(list, "Header");
    // The cleared rows are counted only after a frame has let their removal finish.
    RunFrames(1);
    ASSERT_EQ(list.ChildCount(), 1);
    EXPECT_EQ(list.Child(0).name, "Header");

    TransformEx::FromMatrix(list, Compose({1, 2, 3}, Euler(10, 20, 30), {2, 3, 4}));
    EXPECT_EQ(Mat::Print(list.Position()) + Mat::Print(list.WorldEuler()) + Mat::Print(list.LocalScale()),
              "(1, 2, 3)(10, 20, 30)(2, 3, 4)");
}

TEST_F(UtilitiesTest, AScrambledTextReadsBack) {
    EXPECT_EQ(StringUtil::Decrypt(StringUtil::Crypt("Привет 😀")), "Привет 😀");
    EXPECT_THROW(StringUtil::Decrypt("?"), Error);
}

} // namespace rz
