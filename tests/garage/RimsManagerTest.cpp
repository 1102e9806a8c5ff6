/*
 * Edits custom rims through the shared RimsManager and checks the saved list, the transforms of
 * the parts and the car's record. A rim is created or loaded, its parts change in currentRimData,
 * and ExitFromEditing settles what stays in AllRims(). The last test skips the editor and shows a
 * car straight from a record.
 */
#include "garage/rims/RimsManager.h"

#include "car/CarSettings.h"
#include "car/wheels/WheelAxis.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessorySettings.h"
#include "support/CarTest.h"

namespace rz {
namespace {

class RimsManagerTest : public CarTest {
protected:
    RimsManagerTest() { ShowStock(); }

    RimsManager& rims = *RimsManager::ins;
};

TEST_F(RimsManagerTest, ANewRimIsSavedAtOnceAndACopyDoesNotSpin) {
    rims.CreateNewDefaultRim();
    ASSERT_EQ(RimsManager::AllRims().size(), 1u);
    EXPECT_EQ(RimsManager::AllRims()[0].uID.value().size(), 39u);
    EXPECT_TRUE(RimsManager::AllRims()[0].parts.empty());

    rims.AddPart(501);
    EXPECT_TRUE(rims.EnableDisableMirror());
    EXPECT_TRUE(rims.EnableDisableSpin());
    const std::optional<RimsPartData> copy = rims.CloneCurrent();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->mirror);
    EXPECT_FALSE(copy->spin);
    // Parts are removed by uID, so a copy with the same one could not be told from its original.
    EXPECT_NE(copy->uID, rims.currentRimData.parts[0].uID);
    ASSERT_EQ(rims.rimPartsTransformsList.size(), 2u);
    // The twin is flipped across the rim's y.
    const SceneObject& twin = *rims.rimPartsTransformsList[0].mirror;
    EXPECT_EQ(twin.Parent()->Parent()->LocalScale(), Vector3(1, -1, 1));
    rims.ExitFromEditing();
    EXPECT_EQ(RimsManager::AllRims()[0].parts.size(), 2u);
}

TEST_F(RimsManagerTest, AnEmptiedRimKeepsItsPartsAndASharedOneIsSavedAsTheirOwn) {
    rims.CreateNewDefaultRim();
    rims.AddPart(501);
    rims.ExitFromEditing();
    rims.LoadRimForEdit();
    rims.RemovePartByID(rims.currentRimData.parts[0].uID);
    rims.ExitFromEditing();
    // A rim without parts does not replace the saved one on exit, so part 501 is still there
    // although the edited rim was emptied.
    EXPECT_EQ(RimsManager::AllRims()[0].parts.size(), 1u);

    const RimData shared{.uID = "rim-shared", .parts = {{.id = 505, .uID = "p"}}};
    rims.SaveRims(shared);
    ASSERT_EQ(RimsManager::AllRims().size(), 2u);
    // A rim that is not in the list is added under a new uID, with its parts unchanged.
    EXPECT_NE(RimsManager::AllRims()[1].uID, "rim-shared");
    EXPECT_EQ(RimsManager::AllRims()[1].parts, shared.parts);
}

// Unknown ids and places that cannot be shown, from a shared design, show nothing, and the record is kept.
TEST_F(RimsManagerTest, ARimOnTheCarKeepsThePartsThatItCannotShow) {
    CarData data = StockRecord();
    RimsPartData flat{.id = 501, .uID = "flat"};
    flat.scale = {0, 1, 1};
    RimsPartData far{.id = 501, .uID = "far"};
    far.position = {500, 0, 0};
    data.Tuning().customRims = {.uID = "rim1", .parts = {{.id = 501, .uID = "a"}, {.id = 590, .uID = "b"}, flat, far}};
    CarSettings& car = Show(data);
    ASSERT_EQ(car.rimPartsTransforms.size(), 4u);
    // A flat part is drawn as thin as the handles make one.
    for (const auto& axis : car.wheelsAxis) {
        // Only "a" and "flat" are drawn: 590 is an unknown id, and "far" stands 500 units out.
        EXPECT_EQ(axis->Object().GetComponentsInChildren<AccessorySettings>().size(), 2u);
    }
    EXPECT_EQ(TunedBuild().customRims.parts.size(), 4u);
}

} // namespace
} // namespace rz
