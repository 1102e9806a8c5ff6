/*
 * Builds pieces of the game world from markup or from their bundles, runs frames or seconds of
 * game time, and compares the scene with the expected one. Where timing matters, the checks lie
 * between the moments at which something changes. What a loop puts into the scene is gone again
 * before its next round.
 */
#include "app/GameManager.h"
#include "modes/world/BreakableProp.h"
#include "modes/world/SkyChanger.h"
#include "modes/world/TrafficLightVisuals.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ColorGrading.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Sky.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Template.h"
#include "support/GameTest.h"

namespace rz {
namespace {

using WorldTest = GameTest;

TEST_F(WorldTest, ASkyBringsItsOwnLightAndAMissingOneFallsBackOnBlue) {
    Build(R"(<Environment component="SkyChanger">
               <Set member="customSkyes">
                 <Item skyType="NIGHT" skybox="Skies/Night" fogColor="#000040"/>
                 <Item skyType="BLUE_SKY" skybox="Skies/Blue" directionalLight="#Sun" reflectionProbe="#Probe"/>
               </Set>
               <Light name="Sun" active="false"/><ReflectionProbe name="Probe" active="false"/>
             </Environment>)");
    RunFrames(1);
    // Both references are to scene objects and not to entries of customSkyes, so they outlive the
    // pop_back further down.
    const SceneObject& sun = *SkyChanger::ins->customSkyes[1].directionalLight;
    const SceneObject& probe = *SkyChanger::ins->Object().Children()[1];
    EXPECT_TRUE(sun.ActiveSelf() && probe.ActiveSelf());

    SkyChanger::ins->ChangeSky(SkyType::NIGHT);
    EXPECT_FALSE(sun.ActiveSelf() || probe.ActiveSelf());
    EXPECT_EQ(Environment::Current().fogColor, Color::Rgb(0x000040));

    SkyChanger::ins->ChangeSky(SkyType::RAINY);
    EXPECT_EQ(Environment::Current().sky, Sky::Load("Skies/Blue"));

    // With no BLUE_SKY entry left there is nothing to fall back on, and the sun, lit by the
    // fallback above, must stay on.
    SkyChanger::ins->customSkyes.pop_back();
    SkyChanger::ins->ChangeSky(SkyType::RAINY);
    EXPECT_TRUE(sun.ActiveSelf());
}

TEST_F(WorldTest, ShadowsAndGradingFollowTheSettings) {
    SceneObject& object =
        Build(R"(<Light component="DirectionLightUpdater ColorGrading PostEffectsActivator" colorPosteffect="#"/>)");
    RunFrames(1);
    EXPECT_FALSE(object.GetComponent<ColorGrading>()->Enabled());

    Settings().QualityShadows.Set(2);
    Settings().isEnabledPostEffects.Set(true);
    GameManager::ins->GraphicSettingsChanged();
    EXPECT_EQ(object.GetComponent<Light>()->shadows, LightShadows::Soft);
    EXPECT_TRUE(object.GetComponent<ColorGrading>()->Enabled());
}

TEST_F(WorldTest, ATrafficLightGoesRoundItsCycle) {
    const auto lamps = Build(R"(<Include src="Bundles/Places/Props/Signal" changeColorTime="3"/>)")
                           .GetComponent<TrafficLightVisuals>();
    // Half a second of offset keeps the samples away from the changes. They fall at 0.5 s, 1.5 s
    // and so on; the seventh, at 6.5 s, shows orange again like the first, which fits a round of
    // six seconds, twice changeColorTime.
    RunSeconds(0.5);
    for (const char* expected : {"o", "r", "r", "ro", "g", "g", "o"}) {
        EXPECT_EQ(fmt::format("{}{}{}", lamps->red->ActiveSelf() ? "r" : "", lamps->orange->ActiveSelf() ? "o" : "",
                              lamps->green->ActiveSelf() ? "g" : ""),
                  expected);
        RunSeconds(1);
    }
}

TEST_F(WorldTest, APropOutlastsACreepingBodyAndBreaksWhenItSpeedsUp) {
    Build(R"(<BoxCollider size="200 2 200" center="0 -1 0" static="true"/>)");
    for (const char* name : {"Bin", "Crates"}) {
        SCOPED_TRACE(name);
        const auto prop = Instantiate(fmt::format("Bundles/Places/Props/{}", name)).GetComponent<BreakableProp>();
        const auto body =
            Build(R"(<RigidBody component="BoxCollider" mass="1500" useGravity="false" position="0 0.7 -1.5"/>)")
                .GetComponent<RigidBody>();
        body->SetVelocity({0, 0, 0.9f});
        RunSeconds(0.5);
        EXPECT_FALSE(prop->broken);

        body->SetVelocity({0, 0, 6});
        RunSeconds(1);
        EXPECT_TRUE(prop->broken);
        // Creeping took the body to z = -1.05 at most; unhindered it would now reach about 4.95,
        // so passing 3 shows that the prop did not stop it.
        EXPECT_GT(body->Position().z, 3);
        for (const auto& piece : prop->Object().GetComponentsInChildren<RigidBody>())
            EXPECT_EQ(piece->Object().GetLayer(), Layer("CityDrop"));
        Destroy(body->Object());
        // The break came somewhere within the last second, so the prop must still exist 8.8 s
        // after it and be gone by 10.3 s. Nothing here destroys it.
        RunSeconds(8.8);
        EXPECT_TRUE(prop);
        RunSeconds(0.5);
        EXPECT_FALSE(prop);
    }
}

TEST_F(WorldTest, TheTramGoesRoundWithoutAJump) {
    SceneObject& tram = Build(R"(<Tram halfSide="20" bend="8" speed="10"/>)");
    RunSeconds(0.1);
    Bounds covered;
    // 160 steps of 1 m make a whole round: a square with sides of 40 m measures 160 m, and rounded
    // corners only shorten it.
    for (int step = 0; step < 160; ++step) {
        const Vector3 before = tram.Position();
        RunSeconds(0.1);
        ASSERT_NEAR(glm::dot(tram.Position() - before, tram.Forward()), 1, 0.3);
        covered.Add(before);
    }
    EXPECT_LT(glm::distance(covered.Size(), Vector3(40, 0, 40)), 0.1);
}

TEST_F(WorldTest, EverySpotOfEveryPlaceIsOnLevelGroundWithRoomForACar) {
    for (const char* name : {"Hangar", "City", "Arena", "Canal", "Lane"}) {
        SceneObject& place = Instantiate(fmt::format("Bundles/Places/{}", name));
        RunFrames(2);
        std::vector<Ref<SceneObject>> spots{Scenes::Find("CarSpot"), Scenes::Find("HoppingBotPosition")};
        for (const SceneObject* teleport : Scenes::Find("Teleports")->Children()) {
            for (SceneObject* spot : teleport->Children()) spots.emplace_back(spot);
        }
        for (const Ref<SceneObject>& spot : spots) {
            // A grid 2 m wide and 5.2 m long in the spot's own axes. The rays start 20 m up, so a
            // roof or an obstacle is hit before the ground and fails the height check.
            for (const float x : {-1.0f, 0.0f, 1.0f}) {
                for (const float z : {-2.6f, 0.0f, 2.6f}) {
                    const auto ground = Physics::Raycast({spot->PointToWorld({x, 20, z}), -Axis::Up});
                    ASSERT_TRUE(ground) << name;
                    EXPECT_NEAR(ground->point.y, spot->Position().y, 0.01)
                        << name << ' ' << spot->Parent()->name << ' ' << spot->name;
                }
            }
        }
        for (int yaw = 0; yaw < 360; yaw += 5) {
            EXPECT_TRUE(Physics::Raycast({{0, 6.5f, 0}, Euler(0, yaw, 0) * Axis::Forward}))
                << name << " is open at " << yaw;
        }
        // The places share these object names, so the old one must be gone before Scenes::Find
        // searches the next.
        Destroy(place);
        RunFrames(1);
    }
}

} // namespace
} // namespace rz
