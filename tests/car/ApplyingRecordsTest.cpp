/*
 * Puts tuning records on a car and checks what the car then shows and what the stored records
 * hold. Most tests show a record, change the working copy behind Tuned() or call the painter, run
 * some time and read back wheels, materials, suspension and meshes. The working copy and
 * currentCarData are separate: applying an edit leaves the second alone, while showing a damaged
 * record corrects both. The last tests compare a car before and after its parts are merged into
 * fewer meshes.
 */
#include <map>

#include "car/hydraulics/BackSuspensionController.h"
#include "car/hydraulics/FrontSuspensionController.h"
#include "car/hydraulics/NewFrontSuspensionController.h"
#include "car/records/TuningLimits.h"
#include "car/vehicle/CarAudio.h"
#include "car/wheels/DampingColibrator.h"
#include "car/wheels/RimSettings.h"
#include "car/wheels/TireSettings.h"
#include "car/wheels/WheelAxis.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessorySettings.h"
#include "platform/json/JsonMapping.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sound/AudioClip.h"
#include "platform/templates/Template.h"
#include "platform/vehicle/WheelCollider.h"
#include "support/CarTest.h"

namespace rz {
namespace {

using enum CarPartType;
using testing::ElementsAre;

constexpr Color green{0, 1, 0};

class ApplyingRecordsTest : public CarTest {
protected:
    // The part must have an entry in the list, since the search result is dereferenced at once.
    static CarPaintParam& PaintOf(CarTuningData& build, CarPartType part) {
        return *std::ranges::find(*build.paintParams, part, &CarPaintParam::partType);
    }
    // Measured in the car's own space, so that driving, falling or turning does not count as a
    // moved wheel.
    Vector3 Hub(Corner corner) const {
        return car->Object().PointToLocal(vehicle->wheels[corner].wheelCollider->Object().Position());
    }
    // Joins the names of the parts that are really visible; a part under a hidden parent is left
    // out.
    static std::string Shows(const std::vector<Ref<MeshRenderer>>& parts) {
        std::string shown;
        for (const auto& part : parts) shown += part->Object().ActiveInHierarchy() ? part->Object().name : "";
        return shown;
    }

    // A model under a pivot, as the editors build one.
    SceneObject& AddPiece(SceneObject& parent) {
        // What gets built is the pivot, set 0.1 off along x; the piece inside it is returned.
        return Build(
                   R"(<Object position="0.1 0 0"><Object name="Piece" component="AccessorySettings MeshRenderer" mesh1="#" mesh="Cube"
                        material="Materials/Lit"/></Object>)",
                   parent)
            .Child(0);
    }
    static std::shared_ptr<Material> MaterialOf(Ref<SceneObject> piece) {
        return piece->GetComponent<MeshRenderer>()->material;
    }
};

TEST_F(ApplyingRecordsTest, EveryValueReachesTheCarAndCanBeTakenBack) {
    const CarData stock = StockRecord();
    CarSettings& shown = Show(stock);
    // Taken before the edit, to measure the shifts and later to prove that they are undone.
    const Vector3 front = Hub(FrontRight), back = Hub(BackLeft);
    // The values mix plain ones with a tyre type of 999, for which Tire_1 is expected below.
    Tuned() = {.TyreType = 999,
               .specialTuning = 1,
               .rimsID = 7,
               .CoolerAir = 2,
               .Visor = 0,
               .wheelArch = true,
               .inter = false,
               .soundEngine = "3",
               .rimsSize = -5,
               .rimsSizeB = -7,
               .rimsWidthBack = 0.2f,
               .cambBack = 5,
               .lftFrontUp = 0.1f,
               .lftBackUp = -0.2f,
               .wbBack = 0.1f,
               .wbFront = 0.05f,
               .beamsLenght = 0.05f,
               .drift = true,
               .power = 3000,
               .steerAng = 35,
               .fSusSpd = 3,
               .srngStfns = 4000,
               .driveW = 1};
    Cars().ApplyTuningDataToCurrentCar();
    Run(1);

    // Applying changes the car and the working copy only; the current record still equals stock.
    EXPECT_EQ(Cars().currentCarData, stock);
    // The coolers add nothing between the two names, so none is visible for the value 2.
    EXPECT_EQ(Shows(shown.specialTuning) + Shows(shown.coolers) + Shows(shown.visors), "kit1visor0");
    EXPECT_TRUE(shown.backWheelArch->Object().ActiveSelf());
    EXPECT_FALSE(shown.interior->ActiveSelf());
    EXPECT_EQ(shown.vehicleAudio->engineClip->name, "3");
    const WheelAxis& axis = *shown.wheelsAxis[BackLeft];
    EXPECT_EQ(axis.Object().ChildCount(), 2);
    EXPECT_EQ(axis.wheel->Object().name + axis.tire->Object().name, "Rim_7Tire_1");
    EXPECT_FLOAT_EQ(axis.wheelCollider->radius, 0.75f);
    // The width of 0.2 shows as a scale of 1.2, with a negative sign on this left wheel.
    EXPECT_FLOAT_EQ(axis.Object().LocalScale().x, -1.2f);
    // A camber of 5 tilts this wheel by -5 degrees, which reads as 355 here.
    EXPECT_NEAR(axis.wheelCollider->Object().LocalEuler().z, 355, 0.01f);
    EXPECT_EQ(axis.wheelCollider->GetComponent<DampingColibrator>()->maxDamping, 4000);
    // Both track values push the wheels outwards: the right one towards plus x, the left one
    // towards minus x. The beam length moves the back wheel along z instead.
    EXPECT_NEAR(Hub(FrontRight).x, front.x + 0.05f, 0.001f);
    EXPECT_NEAR(Hub(BackLeft).x, back.x - 0.1f, 0.001f);
    EXPECT_NEAR(Hub(BackLeft).z, back.z + 0.05f, 0.001f);
    EXPECT_FLOAT_EQ(shown.backSuspensionController[0]->upLiftTarget.z, -0.7f);
    const NewFrontSuspensionController& lift = *shown.frontSuspension[1]->newController;
    EXPECT_THAT((std::array{lift.liftUpPosition, lift.speedLifting, vehicle->maxDriveForce, vehicle->maxSteerAngle}),
                ElementsAre(0.1f, 3, 3000, 35));
    EXPECT_FALSE(vehicle->tractionControl);
    // Drive value 1 means the front wheels alone.
    EXPECT_TRUE(vehicle->wheels[FrontLeft].drive && !vehicle->wheels[BackLeft].drive);

    // Going back to stock must restore the first positions. Offsets added to the present place,
    // rather than set from the stock one, would leave the hubs shifted here.
    Tuned() = stock.Tuning();
    Cars().ApplyTuningDataToCurrentCar();
    Run(1);
    EXPECT_LT(glm::distance(Hub(FrontRight), front) + glm::distance(Hub(BackLeft), back), 0.001f);
    EXPECT_EQ(Shows(shown.specialTuning), "");
}

TEST_F(ApplyingRecordsTest, ADamagedRecordIsCompleted) {
    const CarTuningData stock = StockRecord().Tuning();
    // A record without any tuning is filled in with the stock tuning.
    Show({.carID = "CherryPie"});
    EXPECT_EQ(Tuned(), stock);

    CarData data =
        *FromJson<CarData>(Json::Parse(R"({"carID": "CherryPie", "tuning": {"decals": null, "customRims": null,
        "soundEngine": "../Audio/car rumble", "paintParams": [{"partType": 1, "colorType": 99, "color": {"r": 0, "g": 1, "b": 0, "a": 1}}]}})"));
    // JSON has no way to write NaN or infinity, so these are set after parsing.
    data.Tuning().rimsSize = NAN;
    data.Tuning().fSusSpd = INFINITY;
    data.Tuning().acesor = {{.scale = {1, NAN, 1}}};
    CarSettings& shown = Show(data);
    Run(1);
    // The record named one painted part; the others are added to make seven.
    EXPECT_EQ(Tuned().paintParams->size(), 7);
    // The unknown finish 99 becomes Candy, while the green that came with it is kept.
    EXPECT_EQ(PaintOf(Tuned(), BODY), (CarPaintParam{BODY, ColorType::Candy, green}));
    EXPECT_EQ(Tuned().fSusSpd, 6);
    EXPECT_EQ(Tuned().acesor[0].scale, Vector3(1));
    // The completed values go to the current record too, so the two copies agree.
    EXPECT_EQ(Cars().currentCarData.Tuning(), Tuned());
    // A path in place of a clip name leaves the engine without a clip.
    EXPECT_FALSE(shown.vehicleAudio->engineClip);
    // A car that still stands level shows that no NaN reached the physics.
    EXPECT_LT(Tilt(), 0.3f);
}

TEST_F(ApplyingRecordsTest, AWildNumberIsHeldToWhatTheControlsGive) {
    CarData data = *FromJson<CarData>(Json::Parse(
        R"({"carID": "CherryPie", "tuning": {"beamsLenght": -50, "wbFront": 1000, "lftBackUp": 0.05, "power": 99999,
        "steerAng": -4, "driveW": 7, "srngStfns": 1e30, "bSusSpd": 0, "rimsSize": 3, "rimsSizeB": -7, "cambBack": -90,
        "acesor": [{"id": 2, "uID": "7"}, {"id": 3, "uID": "7"}, {"id": 4, "uID": ""}]}})"));
    CarSettings& shown = Show(data);
    Run(2);
    const CarTuningData& held = Tuned();
    // Values outside a range move to its nearer end and the rest stay: -50 becomes -0.06, 1000
    // becomes 0.14 and 1e30 becomes 5000, while 0.05 and the rim size of -7 are kept.
    EXPECT_THAT((std::array{held.beamsLenght, held.wbFront, held.lftBackUp, held.srngStfns, held.bSusSpd, held.rimsSize,
                            held.rimsSizeB, held.cambBack}),
                ElementsAre(-0.06f, 0.14f, 0.05f, 5000, 0.42f, 0.4f, -7, -8));
    // The whole numbers are held in the same way: 99999 to 4000, -4 to 15 and 7 to 2.
    EXPECT_THAT((std::array{held.power, held.steerAng, held.driveW}), ElementsAre(4000, 15, 2));
    EXPECT_EQ(Cars().currentCarData.Tuning(), held);
    // Accessory IDs must be unique and not empty. The first holder of "7" keeps it; the second
    // holder and the one with an empty ID get new ones.
    EXPECT_EQ(held.acesor[0].uID, "7");
    EXPECT_NE(held.acesor[1].uID, "7");
    EXPECT_NE(held.acesor[2].uID, "");
    EXPECT_EQ(shown.accessoriesTransforms.size(), 3);
    // The car must rest on the ground, not sink through it, with these extreme numbers held.
    EXPECT_GT(shown.Object().Position().y, -0.5f);
    EXPECT_LT(Tilt(), 0.3f);
}

// A car from an older game, another player or a group installed whole may hold more than any control adds.
TEST_F(ApplyingRecordsTest, ACarPastTheLimitsKeepsItsFirstPartsUpToThem) {
    CarData data{.carID = "CherryPie"};
    // This record has no tuning yet, so emplace creates it from stock and returns a reference that
    // the loops fill.
    CarTuningData& build = data.tuning.emplace(StockRecord().Tuning());
    for (int i = 0; i < 105; ++i) build.acesor.push_back({.id = 2, .uID = std::to_string(i)});
    for (int i = 0; i < 301; ++i) build.decals.push_back(DecalData::New(std::to_string(i), 1, DecalSide::LEFT));
    for (int i = 0; i < 75; ++i) build.customRims.parts.push_back({.id = 500, .uID = std::to_string(i)});
    CarSettings& shown = Show(data);
    Run(1);
    const CarTuningData& held = Tuned();
    EXPECT_EQ(held.acesor.size(), AccessoriesLimit);
    // IDs count up from 0, so a last ID of 99 means that the first 100 stayed and the five behind
    // them were cut. The rim parts below keep 0 to 69 of 75 in the same way.
    EXPECT_EQ(held.acesor.back().uID, "99");
    EXPECT_EQ(held.decals.size(), DecalsLimit);
    EXPECT_EQ(held.customRims.parts.size(), RimPartsLimit);
    EXPECT_EQ(held.customRims.parts.back().uID, "69");
    EXPECT_EQ(shown.accessoriesTransforms.size(), AccessoriesLimit);
    EXPECT_EQ(Cars().currentCarData.Tuning(), held);
}

TEST_F(ApplyingRecordsTest, ARepaintShowsOnTheWholePartAndReachesTheWorkingCopy) {
    CarSettings& shown = ShowStock("Jitterbug");
    for (const ColorType finish : {ColorType::Mat, ColorType::DeepGloss}) {
        // White goes on first in each round, so the green found later can only come from this
        // round's repaint.
        PaintOf(Tuned(), BODY) = {BODY, finish, Colors::White};
        shown.painter.ReloadCurrentCar();
        shown.painter.RepaintCar(BODY, green);
        // Called after the repaint, so that the working copy is read with the new colour in it.
        shown.painter.ReplaceTuningSettings();
        EXPECT_EQ(PaintOf(Tuned(), BODY).color, green);
        const Material& paint = *shown.bedBody->material;
        // The matte finish carries its colour in color, the deep gloss in specColor. Comparing two
        // truth values checks both that the right field is green and that the other is not.
        EXPECT_EQ(paint.color == green, finish == ColorType::Mat);
        EXPECT_EQ(paint.specColor == green, finish == ColorType::DeepGloss);
    }
    // The car must paint its own copy: tinting the loaded material would colour whatever else uses
    // it.
    EXPECT_NE(Material::Load("Materials/Paint/Mat")->color, green);
}

TEST_F(ApplyingRecordsTest, ARivalWearsItsOwnRecord) {
    const CarData own = StockRecord();
    Show(own);
    CarData rival = StockRecord();
    PaintOf(rival.Tuning(), RIMS) = {RIMS, ColorType::Glossy, green};
    rival.Tuning().customRims.parts = {{.matType = MaterialType::RIMS_1}};
    rival.Tuning().rimsSizeB = 0.4f;
    // Both spawn methods take the same arguments, so they are called through member pointers. The
    // same rim size of 0.4 is expected to give a radius of 1 on a bot and 0.5 on an opponent.
    for (const auto& [spawn, radius] : {std::pair(&CarManager::SpawnBot, 1.0f), {&CarManager::SpawnOpponent, 0.5f}}) {
        (Cars().*spawn)(rival, {5, 0, 0}, {}, {}, {});
        RunFrames(2);
        const WheelAxis& axis = *Cars().lastSpawnedBot->wheelsAxis[BackRight];
        EXPECT_EQ(axis.wheel->rimMesh->material->color, green);
        EXPECT_FLOAT_EQ(axis.wheelCollider->radius, radius);
        // Spawning a rival must leave the player's working copy as it was.
        EXPECT_EQ(ZanShopManager::ins->tunedCarData, own);
        // The next rival is spawned at the same place, so this one has to go first.
        Destroy(Cars().lastSpawnedBot->Object());
    }
}

TEST_F(ApplyingRecordsTest, AccessoriesArePaintedBySlotAndStayWhenTheBedGoes) {
    CarSettings& shown = ShowStock("Mesquite");
    // Three slots, three outcomes: the car's glass, its chrome, and for NONE the material that the
    // piece came with.
    for (const MaterialType slot : {MaterialType::GLASS, MaterialType::ACCESSORIES, MaterialType::NONE}) {
        shown.accessoriesTransforms.push_back({.data = {.matType = slot},
                                               .firstPart = AddPiece(*shown.attachedAccessoriesContent),
                                               .mirror = AddPiece(*shown.attachedAccessoriesContent)});
    }
    shown.painter.ReloadCurrentCar();
    const auto& links = shown.accessoriesTransforms;
    EXPECT_EQ(MaterialOf(links[0].firstPart), shown.glass->material);
    EXPECT_EQ(MaterialOf(links[1].mirror), shown.painter.GetCarChrome());
    EXPECT_EQ(MaterialOf(links[2].firstPart)->name, "Lit");

    CarManager::SetupBed({.tuning = CarTuningData{.bed = false}}, shown);
    EXPECT_FALSE(shown.bedBody->Object().ActiveInHierarchy() || shown.attacheddecalsContent->ActiveInHierarchy());
    // Hiding the bed hides its decals, but the attached accessory must remain visible.
    EXPECT_TRUE(links[0].firstPart->ActiveInHierarchy());
    const float lying = links[0].firstPart->Position().y;
    shown.CarInShopInit();
    Run(3);
    EXPECT_GT(links[0].firstPart->Position().y, lying + 0.3f);
}

TEST_F(ApplyingRecordsTest, ARimOfPartsIsCopiedAndItsSpinnersDoNotRoll) {
    CarSettings& shown = ShowStock();
    SceneObject& master = Instantiate("Prefabs/BaseRim");
    SceneObject& twin = AddPiece(SceneObject::Create("MirrorBox", master));
    twin.name = "Twin";
    // The first part spins and has a mirrored twin; the second rolls with the wheel. Both
    // firstPart objects are called Piece, so they are told apart by where they are found.
    shown.rimPartsTransforms = {{.data = {.matType = MaterialType::BODY_1, .mirror = true, .spin = true},
                                 .firstPart = AddPiece(master),
                                 .mirror = twin},
                                {.data = {.matType = MaterialType::GLASS}, .firstPart = AddPiece(master)}};
    shown.CopyRimToWheels(master, ZanShopManager::ins->tunedCarData);
    shown.ChangeRimsWidth(0.5f, WheelPosition::NONE);
    // The throttle turns the wheels, which makes rolling parts differ from spinners.
    vehicle->throttleInput = 1;
    Run(0.7);
    shown.painter.ReloadCurrentCar();

    for (const Corner corner : {FrontLeft, BackRight}) {
        const WheelAxis& axis = *shown.wheelsAxis[corner];
        const Ref<SceneObject> rolling = axis.wheel->Object().FindDeep("Piece");
        // The rolling part keeps its own material despite its GLASS slot, while the spinners below
        // take the body's.
        EXPECT_EQ(MaterialOf(rolling)->name, "Lit");
        EXPECT_GT(Angle(rolling->Up(), Axis::Up), 20);
        for (const char* name : {"Piece", "Twin"}) {
            const Ref<SceneObject> spinner = axis.spinersForDestroy.at(0)->FindDeep(name);
            EXPECT_EQ(MaterialOf(spinner), shown.body->material);
            EXPECT_LT(Angle(spinner->Up(), Axis::Up), 3);
            // The pieces sit off centre along x, the axle, so rolling turns them without moving
            // them. A spinner at another place would have missed the wheel or its new width.
            EXPECT_LT(glm::distance(spinner->Position(), rolling->Position()), 0.001f);
        }
    }
    shown.ChangeAllRims(1);
    RunFrames(1);
    // Choosing a ready-made rim must remove the custom parts everywhere, spinners included.
    EXPECT_FALSE(shown.Object().FindDeep("Piece"));
}

// What a car draws below it: each material's triangles, and the middle of their corners in the world.
struct Drawn {
    std::map<const Material*, size_t> triangles;
    std::map<const Material*, Vector3> middles;
};

// The middles are first summed over all corners and divided by their number at the end. A lost,
// doubled or misplaced part would change a count or shift a middle.
Drawn DrawnBy(SceneObject& car) {
    Drawn drawn;
    std::map<const Material*, size_t> corners;
    for (const Ref<MeshRenderer>& part : car.GetComponentsInChildren<MeshRenderer>()) {
        // Merged originals live on until the end of the frame; counting doomed ones would double
        // their triangles.
        if (!part->Object().ActiveInHierarchy() || part->Object().IsDoomed() || !part->HasSomethingToDraw()) continue;
        const MeshData& data = part->mesh->Data();
        drawn.triangles[part->material.get()] += data.TriangleCount();
        // Walking the indices weighs a vertex once for each triangle corner that uses it, so the
        // result does not depend on how vertices are shared.
        for (const std::uint32_t index : data.indices) {
            drawn.middles[part->material.get()] += part->Object().PointToWorld(data.positions[index]);
        }
        corners[part->material.get()] += data.indices.size();
    }
    for (auto& [material, middle] : drawn.middles) middle /= float(corners[material]);
    return drawn;
}

TEST_F(ApplyingRecordsTest, InALocationTheRimsAndAccessoriesBecomeAFewMeshesThatDrawTheSame) {
    CarData record = StockRecord("Jitterbug");
    // The accessories cover mirrored, body-painted and bed-mounted parts, and the rim adds a
    // spinner, so each kind must come through the merge in place.
    record.Tuning().acesor = {{.id = 205, .uID = "0", .position = {0.9f, 0.98f, 0.85f}, .mirror = true},
                              {.id = 600, .matType = MaterialType::BODY_1, .uID = "1", .position = {0, 0.93f, 1.9f}},
                              {.id = 408, .uID = "2", .position = {0.3f, 0.1f, -0.6f}, .mirror = true, .bed = true}};
    record.Tuning().customRims = RimData{.uID = "r",
                                         .parts = {{.id = 514, .matType = MaterialType::BODY_1, .uID = "a"},
                                                   {.id = 503, .uID = "b", .mirror = true},
                                                   {.id = 510, .uID = "c", .spin = true}}};
    CarSettings& shown = Show(record);
    RunFrames(1);
    const Drawn before = DrawnBy(shown.Object());

    shown.BackingAndRemovingMeshes();
    shown.CombineRims();
    // Before the car moves on; what was merged goes at the end of the frame.
    const Drawn after = DrawnBy(shown.Object());
    // The maps are keyed by material pointer, so the merged meshes must use the very same material
    // objects, not copies.
    EXPECT_EQ(after.triangles, before.triangles);
    for (const auto& [material, middle] : before.middles) {
        EXPECT_LT(glm::distance(after.middles.at(material), middle), 1e-4f) << material->name;
    }
    RunFrames(1);
    EXPECT_FALSE(shown.accessoriesContent || shown.attachedAccessoriesContent);
    // Three accessories, two of them mirrored, end up as only two meshes.
    ASSERT_EQ(shown.combinedObjectsAccessories.size(), 2u);
    for (const Ref<SceneObject>& combined : shown.combinedObjectsAccessories) {
        EXPECT_EQ(combined->GetLayer(), Layer("Car"));
    }
    for (const auto& axis : shown.wheelsAxis) {
        EXPECT_FALSE(axis->wheel);
        EXPECT_TRUE(axis->Object().Find("Combined Mesh"));
    }
}

// Running counts of 30,000, 60,000 and 40,000: the second part starts a group, which the third joins; a part over
// the limit closes an empty group, and one after it starts another.
TEST_F(ApplyingRecordsTest, MergedMeshesStayUnderTheVertexLimitUnlessOnePartIsOver) {
    CarSettings& shown = ShowStock();
    const auto meshOf = [](size_t vertices) {
        MeshData data;
        data.positions.resize(vertices);
        for (size_t i = 0; i < vertices; ++i) data.positions[i] = Vector3(float(i % 7), float(i % 3), 0);
        // Each triangle takes three new vertices. With 10000 vertices the last one belongs to no
        // triangle, yet the merged count below includes it.
        for (std::uint32_t i = 0; i + 2 < vertices; i += 3) data.indices.insert(data.indices.end(), {i, i + 1, i + 2});
        return std::make_shared<Mesh>(std::move(data));
    };
    const auto material = Material::Load("Materials/Lit");
    const auto holderOf = [&](std::initializer_list<size_t> parts) -> SceneObject& {
        SceneObject& holder = SceneObject::Create("holder", shown.Object());
        for (const size_t vertices : parts) {
            SceneObject::Create("part", holder).AddComponent<MeshRenderer>(meshOf(vertices), material);
        }
        return holder;
    };
    const auto merged = [&] {
        std::vector<size_t> vertices;
        for (const auto& combined : shown.combinedObjectsAccessories) {
            // The sizes keep the order of the list, so the checks cover how parts are grouped as
            // well as how many there are.
            vertices.push_back(combined->GetComponent<MeshRenderer>()->mesh->Data().positions.size());
        }
        return vertices;
    };

    shown.Combiner(holderOf({30000, 30000, 10000}));
    // Adding the second part would make 60000, so it opens a new group, and the third brings that
    // one to 40000.
    EXPECT_THAT(merged(), ElementsAre(30000, 40000));
    // Emptied so that the next check sees the meshes of the second call alone.
    shown.combinedObjectsAccessories.clear();
    shown.Combiner(holderOf({60000, 100}));
    // The part of 60000 stays whole, and the empty group closed before it leaves no mesh of size
    // 0.
    EXPECT_THAT(merged(), ElementsAre(60000, 100));
}

} // namespace
} // namespace rz
