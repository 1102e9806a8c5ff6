/*
 * Checks how the accessories in a car's record are built into the scene, edited, grouped and
 * written back. Most tests show a car with a list made by hand, act through the shared
 * AccessoriesManager and read the result on two sides: the working copy holds the data and the car
 * holds the transforms. Entries are found by uID. An edit or a group move lies between a call that
 * begins it and one that exits, and the exit must come before the next begins.
 */
#include "garage/accessories/AccessoriesManager.h"

#include "car/CarSettings.h"
#include "car/records/PartScale.h"
#include "garage/accessories/groups/SaveAcsGroupDialog.h"
#include "support/CarTest.h"

namespace rz {
namespace {

using testing::ElementsAre;

class AccessoriesManagerTest : public CarTest {
protected:
    static AccessoriesData At(std::string uID, int id, Vector3 position, bool mirror = false, bool bed = false) {
        return {.id = id, .uID = std::move(uID), .position = position, .mirror = mirror, .bed = bed};
    }

    CarSettings& ShowWith(std::vector<AccessoriesData> accessories, const std::string& model = "CherryPie") {
        CarData data = StockRecord(model);
        data.Tuning().acesor = std::move(accessories);
        return Show(data);
    }

    static std::vector<std::string> UIDs() {
        std::vector<std::string> uIDs;
        for (const AccessoriesData& data : Tuned().acesor) uIDs.push_back(data.uID);
        return uIDs;
    }

    AccessoriesManager& accessories = *AccessoriesManager::ins;
};

TEST_F(AccessoriesManagerTest, AnIdChoosesItsFolder) {
    // The folder changes at a full hundred: 99 is still Geometry and 100 is already Lines. Ids
    // below 100 go to the first folder, even -3, while 700 lies past the last one and has no
    // model.
    const std::pair<int, const char*> cases[] = {{-3, "Geometry"},    {99, "Geometry"}, {100, "Lines"},  {150, "Lines"},
                                                 {599, "Rims Parts"}, {600, "Parts3"},  {699, "Parts3"}, {700, ""}};
    for (const auto& [id, folder] : cases) EXPECT_EQ(AccessoriesManager::GetCategoryByID(id), folder) << id;
    EXPECT_EQ(AccessoriesManager::AddressOf(700), "Accessories//ac_700");
    EXPECT_EQ(AccessoriesManager::ModelOf(700), nullptr);
}

TEST_F(AccessoriesManagerTest, GroupsTakeTenColoursAndNamesOfFourToThirtyCharacters) {
    // The ten colours repeat, so a group takes the last digit of its number: 99 gives entry 9, and
    // 100 gives entry 0 again.
    for (const auto& [group, entry] : {std::pair{0, 0}, {10, 0}, {99, 9}, {100, 0}, {7, 7}}) {
        EXPECT_EQ(accessories.GetGroupColor(group), accessories.accessoriesGroupsColors.at(entry)) << group;
    }
    // Letters are counted, not bytes: these five take ten bytes in UTF-8.
    EXPECT_EQ(CharacterCount("Крыша"), 5);
    // Both ends are allowed. The function returns a problem, so a good name is one for which it
    // returns none.
    for (const auto& [count, good] : {std::pair{3, false}, {4, true}, {30, true}, {31, false}}) {
        EXPECT_EQ(!ProblemWithDesignName(count, 30), good) << count;
    }
}

// A mirrored copy stands at -x, what cannot be shown is left out but kept in the record, and a size past what is drawn
// is drawn at the nearest one.
TEST_F(AccessoriesManagerTest, ARecordIsBuiltWithItsMirrorsAndKeepsWhatItCannotShow) {
    AccessoriesData flat = At("flat", 2, {0, 1, 0});
    flat.scale = {1, 0, -5000};
    CarSettings& car = ShowWith({At("a", 2, {0.4f, 1.2f, 0.5f}, true), At("unknown", 95, {}),
                                 At("far", 2, {1e9f, 0, 0}), flat, At("bed", 4, {0, 1, -1}, false, true)});
    // "unknown" and "far" are left out, so the places in the two lists no longer agree: "flat" is
    // entry 3 of the record but transform 1 of the car.
    ASSERT_EQ(car.accessoriesTransforms.size(), 3u);
    EXPECT_EQ(Tuned().acesor.size(), 5u);
    // The size is limited on each axis by itself and keeps its sign: 0 becomes the least scale,
    // and -5000 becomes minus the greatest.
    EXPECT_EQ(car.accessoriesTransforms[1].firstPart->LocalScale(), Vector3(1, LeastPartScale, -MostPartScale));
    const AccessoriesTransform& mirrored = car.accessoriesTransforms[0];
    // The mirror hangs under a parent of its own, so its place is brought into the space of the
    // accessories' content before it is compared.
    const Vector3 twin = car.accessoriesContent->PointToLocal(mirrored.mirror->Position());
    EXPECT_NEAR(twin.x, -0.4f, 1e-4f);
    EXPECT_NEAR(twin.z, 0.5f, 1e-4f);
    // This car has no bed, so the bed's accessory goes on the body.
    EXPECT_EQ(car.accessoriesTransforms[2].holder->Parent().Get(), car.accessoriesContent.Get());
}

TEST_F(AccessoriesManagerTest, EditsGoIntoTheWorkingCopyByUIDAndSurviveARebuild) {
    CarSettings& car = ShowWith({At("a", 2, {}), At("b", 4, {})});
    ASSERT_TRUE(accessories.EditCurrentAccessories("b"));
    accessories.selectedAccesoriesTransform->holder->SetLocalPosition({0, 1.5f, 0});
    // Moving the holder changes only the scene. This call copies its pose into the working copy,
    // from which the car is rebuilt below.
    accessories.SaveCurrentPoses();
    EXPECT_TRUE(accessories.EnableDisableMirror());
    accessories.ChangeMaterial(MaterialType::CHROME);
    accessories.ExitFromEditing();
    Cars().ApplyTuningDataToCurrentCar();
    const AccessoriesData& b = Tuned().acesor[1];
    EXPECT_EQ(b.position, Vector3(0, 1.5f, 0));
    EXPECT_TRUE(b.mirror);
    EXPECT_EQ(b.matType, MaterialType::CHROME);
    EXPECT_TRUE(car.accessoriesTransforms[1].mirror);

    // A material for an accessory that the working copy lost brings back the whole record.
    accessories.EditCurrentAccessories("b");
    std::erase_if(Tuned().acesor, [](const AccessoriesData& data) { return data.uID == "b"; });
    accessories.ChangeMaterial(MaterialType::BODY_2);
    ASSERT_EQ(Tuned().acesor.size(), 2u);
    EXPECT_TRUE(Tuned().acesor[1].mirror);
    EXPECT_EQ(Tuned().acesor[1].position, Vector3(0, 1.5f, 0));
    EXPECT_EQ(Tuned().acesor[1].matType, MaterialType::BODY_2);
    accessories.ExitFromEditing();

    accessories.EditCurrentAccessories("a");
    accessories.CloneCurrent();
    EXPECT_EQ(Tuned().acesor.size(), 3u);
    EXPECT_EQ(Tuned().acesor[2].uID.size(), 36u);
    EXPECT_EQ(Tuned().acesor[2].group, 0);
    // The list was "a", "b" and the copy of "a". Removing by uID takes the original only, because
    // the copy has a uID of its own, and the car's transforms follow the record.
    accessories.RemoveAccessoriesByID("a");
    EXPECT_EQ(UIDs().size(), 2u);
    EXPECT_EQ(UIDs()[0], "b");
    EXPECT_EQ(car.accessoriesTransforms.size(), 2u);
}

// Numbers go on from the last accessory, and pass over those that are in use.
TEST_F(AccessoriesManagerTest, AnInstalledGroupTakesAFreeNumberAndFreeUIDs) {
    AccessoriesData first = At("8", 2, {});
    first.group = 1;
    AccessoriesData second = At("7", 2, {});
    second.group = 2;
    const CarSettings& car = ShowWith({first, second});
    accessories.currentAccessoriesGroup = {
        .name = "Trim", .uID = "g", .parts = {At("x", 2, {}), At("y", 4, {}), At("z", 4, {}, false, true)}};
    accessories.currentGroupIsShared = true;
    accessories.currentSharedGroupID = "g";
    // The manager is shared, so ids that are already in this list would spoil the check at the
    // end.
    accessories.setupedAccGroupsID.clear();
    accessories.SetupCurrentGroupOnCar(car);
    accessories.SetupCurrentGroupOnCar(car);
    // Each install adds two parts, not three: "z" belongs on a bed, which this car lacks. Counting
    // goes on from the last uID, "7", passes over the "8" in use and gives 9 and 10, then 11 and
    // 12.
    EXPECT_THAT(UIDs(), ElementsAre("8", "7", "9", "10", "11", "12"));
    // The last accessory had group 2, so the first install becomes group 3 and the second group 4.
    EXPECT_EQ(Tuned().acesor[2].group, 3);
    EXPECT_EQ(Tuned().acesor[4].group, 4);
    // The shared group is noted once, although it was installed twice.
    EXPECT_THAT(accessories.setupedAccGroupsID, ElementsAre("g"));
}

TEST_F(AccessoriesManagerTest, AGroupTurnsAboutItsMiddleAndAnUnusedModeChangesNothing) {
    CarSettings& car = ShowWith({At("a", 2, {1, 1, 0}), At("b", 2, {-1, 1, 0})});
    const std::vector<AccessoriesTransform> links = car.accessoriesTransforms;
    // No mover was created and 3 is not a mode in use, so the exit must leave the poses as they
    // are.
    accessories.ExitFromGroupMoving(links, 3);
    EXPECT_EQ(Tuned().acesor[0].position, Vector3(1, 1, 0));

    accessories.CreateGroupMover(links, 1);
    // The middle of the two is (0, 1, 0). A quarter turn about it takes the accessory at x = 1 to
    // x = 0 and one unit along z. The check takes the absolute value, so it does not depend on the
    // direction of the turn.
    accessories.groupRotator->SetLocalEuler({0, 90, 0});
    accessories.ExitFromGroupMoving(links, 1);
    const AccessoriesData& a = Tuned().acesor[0];
    EXPECT_NEAR(a.position.x, 0, 1e-4f);
    EXPECT_NEAR(std::abs(a.position.z), 1, 1e-4f);
    EXPECT_NEAR(a.rotation.y, 90, 1e-3f);
    // During the move the holders belong to the mover, and the exit has to hang them back on the
    // car.
    EXPECT_EQ(car.accessoriesTransforms[0].holder->Parent().Get(), car.accessoriesContent.Get());
}

// On a truck an accessory moves onto the bed and back where it stands, and a group's edit leaves it on the bed.
TEST_F(AccessoriesManagerTest, TheBedTakesAnAccessoryWhereItStands) {
    CarSettings& truck = ShowWith({At("a", 2, {0.3f, 1.2f, -1.5f}, true), At("b", 4, {0, 1.5f, 0})}, "Mesquite");
    ASSERT_TRUE(truck.attachedAccessoriesContent);
    ASSERT_TRUE(accessories.EditCurrentAccessories("a"));
    const Vector3 before = accessories.selectedAccesoriesTransform->holder->Position();
    EXPECT_TRUE(accessories.EnableDisableBed());
    const AccessoriesTransform& link = *accessories.selectedAccesoriesTransform;
    EXPECT_EQ(link.holder->Parent().Get(), truck.attachedAccessoriesContent.Get());
    EXPECT_LT(glm::distance(link.holder->Position(), before), 1e-4f);
    EXPECT_TRUE(Tuned().acesor[0].bed);
    // The accessory keeps its place in the world, so its stored position has to change: it is now
    // measured from the bed's content and no longer from the body's.
    EXPECT_EQ(Tuned().acesor[0].position, truck.attachedAccessoriesContent->PointToLocal(before));
    ASSERT_TRUE(link.mirror);
    // The twin has to move to the bed along with its accessory. It hangs three levels below the
    // content.
    EXPECT_EQ(link.mirror->Parent()->Parent()->Parent().Get(), truck.attachedAccessoriesContent.Get());

    accessories.ExitFromEditing();
    const std::vector<AccessoriesTransform> links = truck.accessoriesTransforms;
    accessories.CreateGroupMover(links, 0);
    accessories.groupMover->SetPosition(accessories.groupMover->Position() + Vector3(0, 0.1f, 0));
    accessories.ExitFromGroupMoving(links, 0);
    // The exit returns each accessory to the parent that its record names, so "a" goes back to the
    // bed and not to the body.
    EXPECT_EQ(truck.accessoriesTransforms[0].holder->Parent().Get(), truck.attachedAccessoriesContent.Get());
    EXPECT_TRUE(Tuned().acesor[0].bed);
}

} // namespace
} // namespace rz
