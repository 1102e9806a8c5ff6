/*
 * Runs a car through short scenes and checks its lamps, pop-up headlights, siren, sparks and
 * respawning. Lamps are switched with the L key through ToggleLights, or by setting frontLights on
 * a car that is not controlled here. Each change is followed by Run, because the effects need time
 * to respond.
 */
#include "car/body/Sparks.h"
#include "car/lights/CarLights.h"
#include "car/lights/HeadlightAnimationRotate.h"
#include "car/lights/Siren.h"
#include "car/lights/SirenAnimation.h"
#include "platform/render/LensFlare.h"
#include "platform/render/ParticleSystem.h"
#include "support/CarTest.h"

namespace rz {
namespace {

class CarEffectsTest : public CarTest {
protected:
    CarLights& Lights() const { return *car->GetComponent<CarLights>(); }
    void ToggleLights(double thenWait) {
        Hold("L", 0.05);
        Run(thenWait);
    }
};

TEST_F(CarEffectsTest, LampsFollowTheButtonAndThePedals) {
    ShowStock();
    const auto lit = [this] {
        std::string lamps;
        for (const auto& [name, flares, lens] : {std::tuple("head", Lights().FrontFlares, Lights().frontLight),
                                                 {"brake", Lights().BackFlares, Lights().backRedLight},
                                                 {"reverse", Lights().BackRideFlares, Lights().backWhiteLight}}) {
            // Flare and lens must agree for each lamp, so the text can be built from the lens
            // alone.
            EXPECT_EQ(flares.at(0)->Enabled(), lens->ActiveSelf());
            if (lens->ActiveSelf()) lamps += name;
        }
        return lamps;
    };
    EXPECT_EQ(lit(), "");
    // Even a touch of 0.01 on the brake must light the brake lamp.
    vehicle->brakeInput = 0.01f;
    ToggleLights(0.1);
    EXPECT_EQ(lit(), "headbrake");
    vehicle->brakeInput = 0;
    vehicle->throttleInput = -1;
    // This second press turns the headlights off again, so only the reverse lamp remains.
    ToggleLights(0.1);
    EXPECT_EQ(lit(), "reverse");
    // A bot must ignore the key; otherwise this press would add "head".
    car->isBot = true;
    ToggleLights(0.1);
    EXPECT_EQ(lit(), "reverse");
}

TEST_F(CarEffectsTest, PopUpsLightOnceOpenAndEndClosedWhenInterrupted) {
    CarSettings& shown = ShowStock("MidnightWink");
    const HeadlightAnimationRotate& lids = *Lights().carHeadlightAnimation;
    // After 0.2 the lids are still on their way, so the flare has to wait.
    ToggleLights(0.2);
    EXPECT_FALSE(Lights().FrontFlares[0]->Enabled());
    // Pressing again before they are open sends them back, and they must end fully closed.
    ToggleLights(1);
    EXPECT_LT(Angle(lids.Object().LocalRotation(), Quaternion()), 0.1f);
    EXPECT_FALSE(Lights().FrontFlares[0]->Enabled() || lids.lightsMeshForEnable->ActiveSelf());

    // As another player's car is told.
    vehicle->isControlable = false;
    shown.frontLights = true;
    Run(1);
    EXPECT_GT(Angle(lids.Object().LocalRotation(), Quaternion()), 30);
    EXPECT_TRUE(Lights().FrontFlares[0]->Enabled() && lids.lightsMeshForEnable->ActiveSelf());
}

TEST_F(CarEffectsTest, TheSirenBlinksAtItsOwnPaceAndStops) {
    CarSettings& shown = ShowStock("Nightstick");
    vehicle->isControlable = false;
    const LensFlare& red = *Lights().siren->flares[0]->flare;
    const auto blinksIn = [&](double seconds) {
        int blinks = 0;
        float before = 0;
        // Counts a blink when red drops by more than 0.5 between two steps; exchange returns the
        // old value while storing the new. Starting from 0 keeps the first rise from counting.
        Run(seconds, [&] { blinks += std::exchange(before, red.color.r) > red.color.r + 0.5f; });
        return blinks;
    };
    shown.frontLights = true;
    EXPECT_EQ(blinksIn(1.65), 5);
    shown.frontLights = false;
    // Lets the siren go dark first, so that the drop from switching off is not counted as a blink.
    Run(0.1);
    EXPECT_EQ(blinksIn(1), 0);
    EXPECT_FALSE(red.Enabled());
}

TEST_F(CarEffectsTest, AScrapingBodySparksUnlessTheSettingIsOff) {
    for (const bool enabled : {true, false}) {
        Settings().isEnabledSparks.Set(enabled);
        ShowStock();
        Run(1.1);
        const ParticleSystem& sparks = *car->GetComponent<Sparks>()->sparks;
        EXPECT_EQ(sparks.Count(), 0);
        // Upside down and sliding at 10, the car scrapes on its body instead of rolling on its
        // wheels.
        Body().Teleport({0, 1.34f, 0}, Euler(0, 0, 180));
        Body().SetVelocity({0, 0, -10});
        Run(0.4);
        // Covers both rounds: more than 50 sparks with the setting on, no more than 50 with it
        // off.
        EXPECT_EQ(sparks.Count() > 50, enabled) << sparks.Count();
    }
}

TEST_F(CarEffectsTest, ARespawnerBringsBackOnlyThePlayersCarThatFellIn) {
    Build(R"(<BoxCollider component="CarRespawner" position="50 0 0" size="10" isTrigger="true"/>)");
    ShowStock();
    Body().Teleport({0, 0, 20}, {});
    // The bot stands inside the box, which reaches from 45 to 55 along x. Neither it nor the
    // player's car at z 20 may be affected.
    Cars().SpawnBot(StockRecord(), {50, 0, 0}, {});
    Run(1.5);
    EXPECT_NEAR(Body().Position().z, 20, 0.1f);
    // Inside the box too, but three units from the bot's starting place.
    Body().Teleport({47, 0, 0}, {});
    Run(0.2);
    EXPECT_LT(glm::length(Body().Position()), 0.1f);
}

} // namespace
} // namespace rz
