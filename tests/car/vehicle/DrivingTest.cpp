/*
 * Drives cars with virtual pedals and steering and judges them by speed, place, tilt and sideways
 * slide. Drive sets both axes, runs the simulation and updates the two maxima, which the tests
 * read at the end. The axes belong to a car, so Spawn has to come before Drive.
 */
#include "platform/input/VirtualInput.h"
#include "support/ChassisTest.h"

namespace rz {
namespace {

class DrivingTest : public ChassisTest {
protected:
    void Drive(float pedals, float steer, double seconds) {
        VirtualInput::SetAxis("Vertical", car, pedals);
        VirtualInput::SetAxis("Horizontal", car, steer);
        Run(seconds, [this] {
            const Vector3 velocity = Inverse(Body().Rotation()) * Body().Velocity();
            mostTilt = std::max(mostTilt, Tilt());
            // Adding 1 to the forward speed keeps the angle small near standstill: 0.1 sideways
            // with no forward speed gives about 6 degrees instead of 90.
            mostSlide = std::max(mostSlide, glm::degrees(std::atan2(std::abs(velocity.x), std::abs(velocity.z) + 1)));
        });
    }

    // Neither maximum is reset by Spawn or Drive, so it covers every car driven so far in the
    // test.
    float mostTilt = 0;
    float mostSlide = 0;
};

TEST_F(DrivingTest, EveryCarAcceleratesTurnsBrakesAndReverses) {
    for (const std::string& address : EveryCar()) {
        SCOPED_TRACE(address);
        Spawn(address);
        Drive(1, 0, 6);
        EXPECT_GT(vehicle->Speed(), 19);
        EXPECT_NEAR(Body().Position().x, 0, 0.1f);
        Drive(1, 1, 2);
        EXPECT_NEAR(car->Object().WorldEuler().y, 55, 20);
        Drive(0, -1, 1);
        Drive(-1, 0, 2.6);
        EXPECT_LT(vehicle->Speed(), 0.5f);
        // The same pedal brakes first and then, once the car stands, drives it backwards.
        Drive(-1, 0, 2);
        EXPECT_LT(vehicle->Speed(), -5);
        Drive(0, 0, 14);
        EXPECT_LT(glm::length(Body().Velocity()), 0.01f);
    }
    EXPECT_LT(mostSlide, 8);
    EXPECT_LT(mostTilt, 5);
}

TEST_F(DrivingTest, EveryCarMountsAKerbAndStaysUpWhenRaised) {
    // The slab's top is at 0.15 and its near edge at about 225 - 200 = 25 in z. The turn of 3
    // degrees makes the two front wheels meet the kerb one after the other.
    Build(R"(<BoxCollider size="400 0.3 400" position="0 0 225" rotation="0 3 0" static="true"/>)");
    for (const std::string& address : EveryCar()) {
        for (const auto& [pedal, seconds] : {std::pair(0.3f, 8), {1, 5}}) {
            SCOPED_TRACE(fmt::format("{} at {}", address, pedal));
            Spawn(address);
            Drive(pedal, 0, seconds);
            EXPECT_GT(Body().Position().z, 32);
            EXPECT_NEAR(Body().Position().y, 0.15f, 0.05f);
        }
        for (const char* button : {"Keypad4", "Keypad6", "Keypad5", "Keypad8"}) VirtualInput::Press(button);
        for (const float steer : {0, 1, -1, 1}) Drive(1, steer, 1.2);
        for (const char* button : {"Keypad4", "Keypad6", "Keypad5", "Keypad8"}) VirtualInput::Release(button);
        EXPECT_LT(mostTilt, 15) << address;
    }
}

TEST_F(DrivingTest, APowerfulCarSlidesOnlyWithoutItsAids) {
    // The run with aids must come first: mostSlide carries over, so a slide of more than 20 from
    // the other run would spoil it.
    for (const bool aids : {true, false}) {
        Spawn();
        vehicle->maxDriveForce = 3500;
        vehicle->stabilityControl = vehicle->antiLockBrakes = vehicle->tractionControl = aids;
        Drive(1, 1, 5);
        EXPECT_EQ(mostSlide > 20, !aids) << mostSlide;
    }
}

TEST_F(DrivingTest, TheHandbrakeFlagHoldsTheCarAndACarThatIsLeftStaysOnASlope) {
    Spawn();
    car->Handbrake(true);
    Drive(1, 0, 2);
    EXPECT_LT(glm::length(Body().Position()), 0.01f);
    EXPECT_EQ(vehicle->Speed(), 0);
    car->Handbrake(false);
    Drive(1, 0, 1);
    EXPECT_GT(vehicle->Speed(), 3);

    // The centre of -0.5 puts the slab's top face through the object's origin, so a car given the
    // same position and rotation stands right on it.
    Build(R"(<BoxCollider size="30 1 30" center="0 -0.5 0" position="100 10 0" rotation="-12 0 5"/>)");
    Spawn();
    Body().Teleport({100, 10, 0}, Euler(-12, 0, 5));
    Run(3);
    const Vector3 stood = Body().Position();
    Run(5, [this] { Body().WakeUp(); });
    EXPECT_LT(glm::distance(Body().Position(), stood), 0.005f);
}

TEST_F(DrivingTest, AResetRightsTheCarAtMostOnceInTwoSeconds) {
    Spawn();
    Body().Teleport({5, 1.4f, 5}, Euler(0, 70, 180));
    Run(2);
    const float onRoof = Body().Position().y;
    Hold("Return", 0.05);
    EXPECT_LT(Tilt(), 0.1f);
    EXPECT_NEAR(car->Object().WorldEuler().y, 70, 1);
    EXPECT_NEAR(Body().Position().y, onRoof + 1.6f, 0.03f);

    // 1.8 s after the first reset the next one is refused and the height stays. Another 0.3 s
    // makes more than 2 s, and the car is lifted by 1.6, so a refused attempt must not start the
    // wait again.
    for (const auto& [wait, lifted] : {std::pair(1.8, 0.0f), {0.3, 1.6f}}) {
        Run(wait);
        const float before = Body().Position().y;
        vehicle->ResetVehicle();
        EXPECT_NEAR(Body().Position().y - before, lifted, 1e-3f);
    }
}

} // namespace
} // namespace rz
