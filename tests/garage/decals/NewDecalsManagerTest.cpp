/*
 * Runs the decals manager on real garage cars and compares three things that must agree: the
 * projected meshes, the links in the car's decalTransforms and the records in the tuned working
 * copy. The fixture builds records, shows a car that carries them, and reads back what the decals
 * cover and in which order they are drawn. A car has to be shown before a decal can be edited or
 * measured, since the helpers look at the last spawned car.
 */
#include "garage/decals/NewDecalsManager.h"

#include "economy/checkout/ZanShopManager.h"
#include "garage/cloning/CloneProjectsDialog.h"
#include "garage/decals/projection/Decal.h"
#include "garage/decals/projection/DecalTargets.h"
#include "platform/render/MeshRenderer.h"
#include "playtest/Player.h"
#include "support/CarTest.h"

namespace rz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int square = 100;

class NewDecalsManagerTest : public CarTest {
protected:
    // The half turn about the vertical axis and the drop of 0.5 give a pose that hits the left
    // side of the cars used here. With mirror set, the car also gets a clone on its other side.
    static DecalData OnLeft(std::string uID, bool mirror = false) {
        DecalData decal = DecalData::New(std::move(uID), square, DecalSide::LEFT);
        decal.position = {0, -0.5f, 0};
        decal.rotation = {0, 180, 0};
        decal.mirror = mirror;
        return decal;
    }

    // The decals go into the stock record before the car is shown, so they arrive the way stored
    // ones do and not through the editing calls.
    CarSettings& ShowWith(std::vector<DecalData> decals, const std::string& model = "CherryPie") {
        CarData data = StockRecord(model);
        data.Tuning().decals = std::move(decals);
        return Show(data);
    }

    // In the car's own space.
    static Bounds Covered(SceneObject& decal) {
        const MeshRenderer& renderer = *decal.GetComponentInChildren<MeshRenderer>();
        Bounds bounds;
        // A decal that found no surface has a renderer without a mesh. The bounds then stay empty,
        // which is what the test of bad records looks for.
        if (!renderer.mesh) return bounds;
        for (const Vector3& point : renderer.mesh->Data().positions) {
            // Each vertex goes through world space into the car's space, so the result does not
            // depend on where the car stands.
            bounds.Add(Cars().lastSpawnedCar->Object().PointToLocal(renderer.Object().PointToWorld(point)));
        }
        return bounds;
    }

    // Of the links, in their order.
    static std::vector<int> Layers() {
        std::vector<int> layers;
        for (const DecalTransform& decal : Cars().lastSpawnedCar->decalTransforms) {
            layers.push_back(decal.decalChild->meshRenderer->sortingOrder);
            if (!decal.decalMirrorClone) continue;
            // A mirror clone has to share the layer of its original. Checking it here means that
            // every test which reads the layers covers the clones too.
            EXPECT_EQ(decal.decalMirrorClone->GetComponentInChildren<MeshRenderer>()->sortingOrder, layers.back());
        }
        return layers;
    }

    NewDecalsManager& decals = *NewDecalsManager::ins;
};

TEST_F(NewDecalsManagerTest, ANewDecalLandsOnItsOwnSideOfEveryModel) {
    const std::pair<DecalSide, Vector3> sides[] = {{DecalSide::LEFT, -Axis::Right},
                                                   {DecalSide::RIGHT, Axis::Right},
                                                   {DecalSide::FRONT, Axis::Forward},
                                                   {DecalSide::BACK, -Axis::Forward}};
    for (const std::string& model : EveryModel()) {
        CarSettings& shown = ShowStock(model);
        RunFrames(2);
        for (const auto& [side, outwards] : sides) {
            DecalData decal = DecalData::New("new", square, side);
            // On a model with a separate bed the rear belongs to the bed. Without the flag the
            // decal would look for its surface on the body meshes further forward.
            decal.bed = side == DecalSide::BACK && shown.bedBody;
            decals.InstanceNewDecal(shown, decal, 0, true);
            const Bounds covered = Covered(decals.SelectedDecal()->decalChild->Object());
            ASSERT_FALSE(covered.Empty()) << model << " " << int(side);
            // The smaller of the two products is positive only if the whole box lies on the outer
            // side of the car's middle. For LEFT, a box from x = -0.9 to -0.7 gives 0.9 and 0.7,
            // so it passes; one reaching x = 0.1 gives -0.1 and fails.
            EXPECT_GT(std::min(glm::dot(covered.min, outwards), glm::dot(covered.max, outwards)), 0) << model;
        }
    }
}

TEST_F(NewDecalsManagerTest, ChoosesTheSurfaceAndOnlyWhatMovesWithTheDecal) {
    const auto names = [](const CarSettings& shown, DecalSide side, bool bed) {
        std::vector<std::string> found;
        for (const SceneObject* target : DecalTargets(shown, {.decalSide = side, .bed = bed}))
            found.push_back(target->name);
        return found;
    };
    // Its stock record has accessories, which take the decals of accessories.
    EXPECT_THAT(names(ShowStock("Jitterbug"), DecalSide::AC_TOP, false), Contains("Main"));
    CarData bare = StockRecord("Jitterbug");
    // With no accessories left, a decal meant for them has to fall back to the body, as the AC_TOP
    // line below expects.
    bare.Tuning().acesor.clear();
    CarSettings& truck = Show(bare);
    EXPECT_THAT(names(truck, DecalSide::LEFT, false), ElementsAre("body", "body2"));
    EXPECT_THAT(names(truck, DecalSide::AC_TOP, false), ElementsAre("body", "body2"));
    EXPECT_THAT(names(truck, DecalSide::G_LEFT, false), ElementsAre("glass"));
    // For glass on the bed the bed's body answers, whereas chrome has a bed mesh of its own.
    EXPECT_THAT(names(truck, DecalSide::G_LEFT, true), ElementsAre("bedBody", "bedBody2"));
    EXPECT_THAT(names(truck, DecalSide::CH_BACK, true), ElementsAre("bedChrome"));
    // The floor and the frame are details too.
    EXPECT_THAT(names(truck, DecalSide::DT_LEFT, false), ElementsAre("details", "underside"));
    truck.chromeAll.clear();
    EXPECT_THAT(names(truck, DecalSide::CH_BACK, false), ElementsAre("body", "body2"));
    // There is no fallback from the bed to the body: on this car a bed decal has no target at all.
    EXPECT_THAT(names(ShowStock(), DecalSide::LEFT, true), IsEmpty());
}

TEST_F(NewDecalsManagerTest, ADecalPutOnTheBedIsInTheSamePlaceWhenTheCarIsShownAgain) {
    DecalData decal = OnLeft("a", true);
    // Moves the decal back along the car until it lies over the bed.
    decal.position.z = -2.2f;
    CarSettings& truck = ShowWith({decal}, "Mesquite");
    decals.EditCurrentDecal("a");
    EXPECT_TRUE(decals.EnableDisableBedDecals());
    EXPECT_EQ(decals.SelectedDecal()->decalMirrorClone->Parent(), truck.attacheddecalsContent);
    // Builds the decals again from the working copy, so the checks below measure what was recorded
    // and not the objects left over from editing.
    Cars().ApplyTuningDataToCurrentCar();
    const Bounds covered = Covered(truck.decalTransforms[0].decalChild->Object());
    // The centre is at -2.2 and the rear edge 0.25 behind it.
    EXPECT_NEAR(covered.min.z, -2.45f, 0.01f);
    // The clone is reflected across x = 0, so its greatest x is the original's least with the sign
    // turned.
    EXPECT_NEAR(Covered(*truck.decalTransforms[0].decalMirrorClone).max.x, -covered.min.x, 1e-3f);
}

TEST_F(NewDecalsManagerTest, DrawOrderFollowsTheWorkingCopyThroughEveryEdit) {
    CarSettings& shown = ShowWith({OnLeft("a", true), OnLeft("b"), OnLeft("c")});
    decals.EditCurrentDecal("a");
    // "a" is already at the bottom, so this must change nothing.
    decals.DecalLayerDown();
    EXPECT_THAT(Layers(), ElementsAre(0, 1, 2));
    // Two steps bring "a" from 0 to 2, the top of three; the third has to stop there. "b" and "c"
    // each sink by one. The links keep their order, so "a" is still listed first.
    for (int i = 0; i < 3; ++i) decals.DecalLayerUp();
    EXPECT_THAT(Layers(), ElementsAre(2, 0, 1));

    // The alpha of 0.2 is not taken over; the record below holds 1.
    decals.ChangeCurrentDecalColor({1, 0, 0, 0.2f});
    decals.CloneCurrentDecalGarageTuning();
    EXPECT_THAT(Layers(), ElementsAre(2, 0, 1, 3));
    DecalData clone = Tuned().decals[3];
    // The records now run b, c, a, clone. The exchange takes out the clone's own 36-character uID
    // and puts "a" in its place, so that the two records can be compared whole.
    EXPECT_EQ(std::exchange(clone.uID, "a").size(), 36u);
    EXPECT_EQ(clone, Tuned().decals[2]);
    EXPECT_EQ(clone.color, (Color{1, 0, 0, 1}));

    decals.RemoveDecalByUID("a");
    // An unknown uID must be ignored and leave the layers without a gap.
    decals.RemoveDecalByUID("nobody");
    EXPECT_THAT(Layers(), ElementsAre(0, 1, 2));
    decals.RemoveCurrentDecal();
    EXPECT_EQ(decals.SelectedDecal(), nullptr);
    RunFrames(1);
    EXPECT_EQ(shown.decalsContent->ChildCount(), 2);
}

TEST_F(NewDecalsManagerTest, ABadRecordShowsNothingAndIsKept) {
    CarSettings& shown = ShowStock();
    std::vector<DecalData>& records = Tuned().decals;
    // All six share one uID, so the manager must not rely on it being unique when it spawns them.
    records.assign(6, OnLeft("twin", true));
    records[0].spriteID = -7;
    records[1].spriteID = 199;
    records[2].scale.y = 0;
    records[3].position.x = std::numeric_limits<float>::infinity();
    records[4].scale = Vector3(1e30f);
    // An unknown side counts as body, so this record alone is still shown, hence i < 5 below.
    records[5].decalSide = static_cast<DecalSide>(99);
    const std::vector<DecalData> before = records;
    decals.SpawnAllDecalsToCar(shown, TunedCar());
    RunFrames(2, true);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Covered(shown.decalTransforms[i].decalChild->Object()).Empty(), i < 5) << i;
    }
    // Infinity equals itself, so the comparison holds for record 3 as well; a NaN there would make
    // it fail.
    EXPECT_EQ(Tuned().decals, before);
}

TEST_F(NewDecalsManagerTest, ARivalsDecalsLeaveTheWorkingCopyAlone) {
    ShowWith({OnLeft("0")});
    CarData bot = StockRecord("Gumdrop");
    // The uID is the same as on the player's car and only the mirror differs, so a mix-up between
    // the two cars would show in the last check.
    bot.Tuning().decals = {OnLeft("0", true)};
    Cars().SpawnBot(bot, {5, 0, 0}, {});
    ASSERT_TRUE(RunUntil([] { return bool(Cars().lastSpawnedBot); }));
    EXPECT_TRUE(Cars().lastSpawnedBot->decalTransforms.at(0).decalChild->meshRenderer->mesh);
    EXPECT_THAT(Tuned().decals, ElementsAre(OnLeft("0")));
}

TEST_F(NewDecalsManagerTest, TheLimitIsThreeHundred) {
    ShowStock();
    Tuned().decals.resize(299);
    EXPECT_TRUE(decals.CheckRoomForDecal());
    Tuned().decals.resize(300);
    EXPECT_FALSE(decals.CheckRoomForDecal());
    playtest::Player().Play(R"(until text "You can't add more then 300 decals. Reached limit!" within 1)");
}

TEST_F(NewDecalsManagerTest, OnlyThePlayersOwnStoredBuildsCanBeCloned) {
    CarData mine = StockRecord("Gumdrop");
    mine.Tuning().decals = {OnLeft("0"), OnLeft("1")};
    CarData bought = StockRecord("Sorbet");
    bought.Tuning().creator = "Somebody";
    Own(mine);
    Own(bought);
    std::vector<SimpleCarData> garage = Cars().SimpleCarDataList();
    // This entry stands in the list with no build stored behind it.
    garage.push_back({"Moonbeam", "Lost"});
    Cars().SetSimpleCarDataList(garage);
    CarSettings& shown = ShowWith({OnLeft("old")});
    Dialogs().Open<CloneProjectsDialog>();

    // The first two taps meet the bought build and the lost one and must copy nothing. CloneDecals
    // works as a switch: after its first tap build 1 is cloned without its decals and "old" stays,
    // after the second they come along.
    playtest::Player().Play(R"(tap MyCarItemForClone#2
                               tap MyCarItemForClone#3
                               expect value MyCarItemForClone#3.cantClone.active == true
                               tap CloneProjectsDialog.CloneDecals
                               tap MyCarItemForClone#1
                               expect value ZanShopManager.tunedCarData.tuning.decals.0.uID == "old"
                               tap CloneProjectsDialog.CloneDecals
                               tap MyCarItemForClone#1)");
    EXPECT_EQ(Tuned().decals, mine.Tuning().decals);
    EXPECT_EQ(shown.decalTransforms.size(), 2u);
}

} // namespace
} // namespace rz
