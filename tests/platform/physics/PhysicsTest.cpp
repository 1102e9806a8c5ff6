/*
 * Runs the physics in a small scene: a wide ground whose top is at height 0, crates dropped on it
 * or pushed, and rays cast straight down. Time passes only through the Run calls, so forces,
 * contacts and poses are checked after a known number of frames or seconds. The expected numbers
 * fit frames of 1/60 s and physics steps of 0.02 s, which do not line up; several tests depend on
 * that difference.
 */
#include "platform/physics/Physics.h"

#include "platform/geometry/MeshData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

class PhysicsTest : public EngineTest {
protected:
    // The box is centred half a unit above the object, so a crate's position is the middle of its
    // underside: 0 when it stands on the ground, with its top at 1.
    RigidBody& Crate(Vector3 position) {
        SceneObject& crate = Build(R"(<RigidBody mass="10"><BoxCollider center="0 0.5 0"/></RigidBody>)");
        crate.SetPosition(position);
        return *crate.GetComponent<RigidBody>();
    }

    // Rays start at height 10, so the distance to a hit is 10 less its height, and the ground is
    // exactly 10 away.
    static std::optional<RayHit> Down(float x, RayOptions options = {}) {
        return Physics::Raycast({{x, 10, 0}, -Axis::Up}, options);
    }

    SceneObject& ground = Build(R"(<BoxCollider size="200 2 200" center="0 -1 0" layer="Ground" static="true"/>)");
};

TEST_F(PhysicsTest, ABodyLandsSleepsAndFallsAgainWhenItsSupportGoes) {
    RigidBody& crate = Crate({0, 2, 0});
    std::vector<Collision> entered;
    int stays = 0;
    int exits = 0;
    crate.collisionEntered.Subscribe(&crate, [&](const Collision& collision) { entered.push_back(collision); });
    crate.collisionStayed.Subscribe(&crate, [&](const Collision&) { ++stays; });
    crate.collisionExited.Subscribe(&crate, [&](const Collision&) { ++exits; });

    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }));
    EXPECT_NEAR(crate.Object().Position().y, 0, 0.02f);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(&entered[0].collider->Object(), &ground);
    EXPECT_NEAR(entered[0].normal.y, 1, 1e-3f);
    // A fall of 2 units at 9.81 ends at the root of 2 * 9.81 * 2, about 6.26; the tolerance leaves
    // room for whole steps.
    EXPECT_NEAR(entered[0].relativeVelocity.y, 6.2f, 0.3f);
    EXPECT_GT(stays, 50);

    // The crate is asleep by now, so losing its support has to wake it. One second of free fall is
    // about 4.9 units, and the contact must end once although its other collider is gone.
    Destroy(ground);
    RunSeconds(1);
    EXPECT_LT(crate.Position().y, -4);
    EXPECT_EQ(exits, 1);
}

// A push of 100 on a mass of 10, given once, acts for a single step however many follow. Force
// gives 100 / 10 * 0.02 = 0.2, Acceleration 100 * 0.02 = 2, Impulse 100 / 10 = 10, and
// VelocityChange the full 100.
TEST_F(PhysicsTest, ForceModesScaleByMassAndTime) {
    for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 0.2f),
                                      {ForceMode::Acceleration, 2},
                                      {ForceMode::Impulse, 10},
                                      {ForceMode::VelocityChange, 100}}) {
        RigidBody& crate = Crate({0, 50, speed * 10});
        crate.AddForce({100, 0, 0}, mode);
        RunFrames(6);
        EXPECT_NEAR(crate.Velocity().x, speed, 1e-3f);
    }
}

// At speed 6 a step covers 0.12 but a frame 0.1, so a pose taken straight from the steps would
// jump by 0.12 or not at all. The object is also nudged by 0.01 along z before each frame; twenty
// nudges must reach the body as 0.2 without upsetting the even motion along x.
TEST_F(PhysicsTest, TheDrawnPoseMovesEvenlyEvenWhileItIsSteered) {
    RigidBody& crate = Crate({0, 50, 0});
    crate.SetVelocity({6, 0, 0});
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const Vector3 before = crate.Object().Position() + Vector3(0, 0, 0.01f);
        crate.Object().SetPosition(before);
        RunFrames(1);
        EXPECT_NEAR(crate.Object().Position().x - before.x, 0.1f, 1e-3f);
    }
    EXPECT_NEAR(crate.Position().z, 0.2f, 1e-3f);
}

TEST_F(PhysicsTest, AKinematicBodyStaysUntilItIsReleased) {
    RigidBody& crate = Crate({0, 3, 0});
    crate.SetKinematic(true);
    RunSeconds(3);
    crate.Object().SetPosition({4, 3, 0});
    RunFrames(2);
    // The collider has followed the object to x = 4 and still hangs at 3, so its top is at 4.
    EXPECT_NEAR(Down(4)->point.y, 4, 1e-4f);
    crate.SetKinematic(false);
    RunSeconds(2);
    EXPECT_NEAR(glm::distance(crate.Position(), {4, 0, 0}), 0, 0.05f);
}

TEST_F(PhysicsTest, ATriggerReportsWhatPassesAndLayersCanIgnoreEachOther) {
    Collider& gate = *Build(R"(<BoxCollider isTrigger="true" position="0 3 0"/>)").GetComponent<Collider>();
    RigidBody& crate = Crate({0, 5, 0});
    std::string heard;
    gate.triggerEntered.Subscribe(&gate, [&](Collider& other) { heard += other.Body() == &crate ? "in " : "? "; });
    gate.triggerExited.Subscribe(&gate, [&](Collider&) { heard += "out"; });
    // With the two layers apart, the crate falls on through the ground after leaving the gate.
    Physics::SetLayersCollide(Layer("Ground"), Layer(), false);
    RunSeconds(2);
    EXPECT_EQ(heard, "in out");
    EXPECT_LT(crate.Position().y, -5);
}

TEST_F(PhysicsTest, RaysFindTheNearestSolidOfEveryShape) {
    Build(R"(<Object>
        <SphereCollider position="2 1 0" scale="2"/>
        <CapsuleCollider position="4 2 0"/>
        <BoxCollider position="6 1 0" rotation="0 0 45"/>
        <BoxCollider position="8 1 0" isTrigger="true"/>
    </Object>)");
    Build(R"(<MeshCollider position="10 1 0" scale="1 2 1"/>)")
        .GetComponent<MeshCollider>()
        ->SetMesh(std::make_shared<MeshData>(
            MeshData{.positions = {{-1, 1, -1}, {0, 1, 1}, {1, 1, -1}}, .indices = {0, 1, 2}}));
    RigidBody& crate = Crate({12, 0, 0});
    // Each height is the centre plus the scaled half-size: the sphere 1 + 1, the capsule 2 + 1,
    // the tilted box 1 + 0.707, the mesh 1 + 1 * 2. At x = 8 the ray passes through the trigger
    // and finds the ground.
    for (const auto& [x, height] : {std::pair(2.0f, 2.0f), {4, 3}, {6, 1.707f}, {8, 0}, {10, 3}, {12, 1}}) {
        EXPECT_NEAR(Down(x).value().point.y, height, 0.02f) << x;
    }
    EXPECT_EQ(Down(12)->body, &crate);
    EXPECT_NEAR(Down(12, {.skip = &crate})->distance, 10, 1e-4f);
    EXPECT_NEAR(Down(2, {.layers = LayerMask::FromText("Ground")})->distance, 10, 1e-4f);
    EXPECT_FALSE(Down(0, {.maxDistance = 9}));
}

} // namespace
} // namespace rz
