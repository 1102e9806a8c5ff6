/*
 * Tests the hopping suspension at several levels: cars at rest, single corners, whole moves, and
 * duels in which a simulated player, a masher or the car's own bot hops for height. Duel prepares
 * a car, starts one of these hoppers as a routine beside the simulation and returns how far the
 * front rose. The hoppers press the same virtual buttons as a person would, except for the bot,
 * which is started on the car itself. Air and Lift give one value per wheel, the front pair before
 * the back pair.
 */
#include "car/hydraulics/BackSuspensionController.h"
#include "car/rig/Strut.h"
#include "car/wheels/DampingColibrator.h"
#include "platform/input/VirtualInput.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/WheelCollider.h"
#include "support/ChassisTest.h"

namespace rz {
namespace {

using testing::Each;
using testing::FloatNear;

class HydraulicsTest : public ChassisTest {
protected:
    // Sets a car up as a duel does, lets `hopper` play, and gives the greatest height that its front rose by.
    float Duel(const std::string& address, const std::function<Routine()>& hopper, double seconds = 9) {
        Spawn(address);
        car->PlayAnimationHoppingpose();
        Run(2.5);
        // Recording starts only after the pose has had 2.5 s to settle, so its own movement does
        // not count as a hop.
        car->CheckHeight = true;
        Run(0.5);
        const float rest = car->Distance;
        const Task playing = StartRoutine(car, hopper);
        Run(seconds);
        playing.Stop();
        // fixedMaxDistance is kept scaled by multipler, so it is divided back before the rest
        // height comes off. With multipler 50, a maximum of 80 and a rest of 0.4, the rise is 1.2.
        return car->fixedMaxDistance / car->multipler - rest;
    }

    static Routine Tap(int steps) {
        VirtualInput::Press("Y");
        // A shared_ptr made from nullptr with a deleter still calls that deleter. It lives in the
        // coroutine's frame, so the button is released both when the tap ends and when the routine
        // is stopped halfway; otherwise it would stay pressed for the next car.
        const std::shared_ptr<void> finger(nullptr, [](void*) { VirtualInput::Release("Y"); });
        while (steps--) co_await PhysicsStep();
    }

    // Presses that many seconds before each landing.
    std::function<Routine()> Player(float lead) {
        // Captures live in the lambda object and not in the coroutine's frame, so the function
        // object has to outlive the routine that it started.
        return [this, lead]() -> Routine {
            const float rest = car->Distance;
            while (true) {
                co_await Tap(4);
                float speed = 0;
                // Waits until the car is falling faster than 0.8 and would be within 0.02 of its
                // rest height after lead seconds. At a speed of -3 and a rest of 0.4, a lead of
                // 0.15 presses at a height of 0.87 or less, well before landing. A lead of -0.01
                // presses at 0.39 or less, just after the rest height is passed.
                do {
                    const float before = car->Distance;
                    co_await PhysicsStep();
                    speed = (car->Distance - before) / Time::PhysicsDelta;
                } while (speed > -0.8f || car->Distance + speed * lead > rest + 0.02f);
            }
        };
    }

    // Four steps down and four steps up, regardless of what the car is doing.
    const std::function<Routine()> masher = []() -> Routine {
        while (true) {
            co_await Tap(4);
            for (int step = 0; step < 4; ++step) co_await PhysicsStep();
        }
    };
    // Ends at once, because the hopping is done by the routine that the car starts for itself.
    const std::function<Routine()> bot = [this]() -> Routine {
        car->BotHoppingStartCoroutine();
        co_return;
    };

    Corners HighestAir(double seconds) {
        Corners highest{};
        // Keeps the maximum of each wheel separately, so the four values may come from different
        // moments.
        Run(seconds, [&] { std::ranges::transform(highest, Air(), highest.begin(), std::ranges::max); });
        return highest;
    }
};

TEST_F(HydraulicsTest, EveryCarRestsLevelAndStillEvenWhenKeptAwake) {
    for (const std::string& address : EveryCar()) {
        SCOPED_TRACE(address);
        Spawn(address);
        Run(1);
        const Vector3 start = Body().Position();
        float stray = 0;
        Run(4, [&] {
            // A sleeping body cannot drift, so it is kept awake to let the slightest creep show.
            // Afterwards it is left alone and must fall asleep.
            Body().WakeUp();
            stray = std::max(stray, glm::distance(car->Object().Position(), start));
        });
        EXPECT_LT(stray, 0.001f);
        EXPECT_LT(Tilt(), 0.3f);
        EXPECT_THAT(Air(), Each(FloatNear(0, 0.003f)));
        Run(2.5);
        EXPECT_TRUE(Body().IsSleeping());
    }
}

TEST_F(HydraulicsTest, EachCornerLiftsAndDropsAlone) {
    for (const std::string& address : EveryCar()) {
        Spawn(address);
        for (const auto& [corner, raise, lower] : {std::tuple(FrontLeft, "Keypad6", "Keypad9"),
                                                   {FrontRight, "Keypad4", "Keypad7"},
                                                   {BackLeft, "Keypad5", "Keypad2"},
                                                   {BackRight, "Keypad8", "Keypad1"}}) {
            SCOPED_TRACE(address + " " + raise);
            const Corners before = Lift();
            Hold(raise, 2);
            Corners rise;
            // Compared with the lift just before, so that what an earlier corner left behind is
            // not counted.
            std::ranges::transform(Lift(), before, rise.begin(), std::minus());
            EXPECT_GT(rise[corner], 0.13f);
            EXPECT_EQ(std::ranges::max_element(rise) - rise.begin(), corner);
            Hold(lower, corner < BackLeft ? 1.5 : 1);
            Run(0.5);
            EXPECT_LT(Lift()[corner] - before[corner], 0.03f);
        }
    }
}

TEST_F(HydraulicsTest, EachMoveAndEachHopButtonLiftsItsOwnWheels) {
    const auto expectLifted = [this](std::string_view wanted) {
        std::string lifted;
        // A height between 0.02 and 0.1 becomes '?', which no expected pattern contains. Heights
        // of 0.3, 0.2, 0.01 and 0.05 read "^^.?" and fail, so a wheel must clearly lift or clearly
        // stay down.
        for (const float air : HighestAir(0.8)) lifted += air > 0.1f ? '^' : air < 0.02f ? '.' : '?';
        EXPECT_EQ(lifted, wanted);
    };
    for (const std::string& address : EveryCar()) {
        SCOPED_TRACE(address);
        Spawn(address);
        for (const auto& [move, wheels] : {std::pair(DanceMoves::NONE, "...."),
                                           {DanceMoves::HOP_FRONT, "^^.."},
                                           {DanceMoves::HOP_BACK, "..^^"},
                                           {DanceMoves::HOP_RIGHT, "^.^."},
                                           {DanceMoves::HOP_LEFT, ".^.^"},
                                           {DanceMoves::HOP_FULL, "^^^^"}}) {
            car->Hop(move);
            expectLifted(wheels);
            Run(2.5);
        }
        EXPECT_LT(glm::length(Body().Position()), 0.25f);
    }
    for (const auto& [buttons, wheels] :
         {std::pair("Y", "^^.."), {"H", "..^^"}, {"I", "^^^^"}, {"KZ", "^.^."}, {"OX", ".^.^"}}) {
        SCOPED_TRACE(buttons);
        Spawn();
        for (const char* button = buttons; *button; ++button) Hold({*button}, 0);
        expectLifted(wheels);
    }
}

TEST_F(HydraulicsTest, TimingBuildsHeightAndBeatsTheBotWhileMashingStaysLow) {
    for (const std::string& address : EveryCar()) {
        SCOPED_TRACE(address);
        const float byBot = Duel(address, bot);
        EXPECT_GT(byBot, 1.1f);
        EXPECT_GT(Duel(address, Player(-0.01f)), std::max(1.5f, byBot + 0.05f));
        // Has to stand right after the well-timed duel, since vehicle belongs to the car spawned
        // last and the next duel spawns another.
        EXPECT_LT(std::abs(vehicle->wheels[BackLeft].wheelTransform->Position().z + 1.5f), 0.8f) << "it walked off";
        EXPECT_LT(Duel(address, Player(0.15f)), 0.9f);
        EXPECT_LT(Duel(address, masher), 0.55f);
    }
}

TEST_F(HydraulicsTest, HeightsDoNotDependOnTheFrameRate) {
    for (const std::string& address : EveryCar()) {
        // A bot's hops are uneven, and two runs differ even at one frame rate, so it is given time to find its best.
        for (const auto& [hopper, seconds] : {std::pair(bot, 25), {Player(-0.01f), 9}}) {
            frameRate = 60;
            const float usual = Duel(address, hopper, seconds);
            for (const int rate : {30, 144}) {
                frameRate = rate;
                EXPECT_NEAR(Duel(address, hopper, seconds), usual, usual * 0.05f) << address << " at " << rate;
            }
        }
    }
}

TEST_F(HydraulicsTest, OnlyThePlayersOwnCarHearsTheButtons) {
    for (const bool isBot : {true, false}) {
        Spawn();
        car->isBot = isBot;
        // In each round just one condition is against the buttons: first the car is a bot that may
        // be controlled, then it is no bot but may not be controlled.
        vehicle->isControlable = isBot;
        for (const char* button : {"I", "Keypad6", "Keypad8", "Q", "M"}) Hold(button, 0.2);
        Run(0.05);
        EXPECT_THAT(Lift(), Each(FloatNear(0, 0.002f)));
    }
    Spawn();
    // The counterpart: a car left at its defaults does react to M, so the silence above is not due
    // to dead buttons.
    Hold("M", 0.2);
    Run(1.0 / frameRate);
    EXPECT_NEAR(Body().Velocity().y, -0.8f, 0.01f);
}

TEST_F(HydraulicsTest, ARecordedOpponentNeverHopsByItselfAndABotCanBeStopped) {
    Spawn();
    car->isBot = car->isOnlineOpponent = car->CheckHeight = true;
    car->BotHoppingStartCoroutine();
    EXPECT_LT(HighestAir(1)[FrontLeft], 0.01f);

    car->isOnlineOpponent = false;
    car->BotHoppingStartCoroutine();
    // Started twice on purpose; a single StopHopping must still end all hopping.
    car->BotHoppingStartCoroutine();
    EXPECT_GT(HighestAir(2)[FrontLeft], 0.5f);
    car->StopHopping();
    Run(5);
    EXPECT_LT(HighestAir(1)[FrontLeft], 0.01f);
    EXPECT_GT(car->fixedMaxDistance, 40);
}

TEST_F(HydraulicsTest, AWheelLandsOnADamperStiffenedByItsFall) {
    Spawn();
    const WheelCollider& wheel = *vehicle->wheels[FrontLeft].wheelCollider;
    wheel.GetComponent<DampingColibrator>()->multipler = 1000;
    Body().Teleport({0, 1.67f, 0}, {});
    // The expected damper belongs to this drop height and this moment of reading, so changing
    // either means working out 4000 anew.
    Run(0.4);
    EXPECT_NEAR(wheel.suspensionSpring.damper, 4000, 30);
}

TEST_F(HydraulicsTest, TheUndercarriageStaysJoinedAndTiresOnTheGroundOnATunedCar) {
    Spawn();
    SceneObject& beam = *car->Object().FindDeep("BACK_SUSPENSION");
    beam.SetLocalPosition(beam.LocalPosition() - Axis::Forward * 0.15f);
    for (const auto& back : car->backSuspension) back->Object().Child(0).SetLocalPosition({0, 0, -0.1f});
    for (const VehicleWheel& wheel : vehicle->wheels) wheel.wheelCollider->radius = 0.75f;
    Run(4);
    EXPECT_NEAR(vehicle->wheels[BackRight].wheelTransform->Position().x, 0.9f, 0.01f);
    EXPECT_THAT(Lift(), Each(FloatNear(0.33f * 0.2f, 0.005f)));

    float gap = 0;
    float sunk = 0;
    const auto struts = car->Object().GetComponentsInChildren<Strut>();
    for (const DanceMoves move : {DanceMoves::HOP_LEFT, DanceMoves::HOP_FULL, DanceMoves::HOP_FRONT}) {
        car->Hop(move);
        Run(1, [&] {
            // Both extremes are gathered throughout the hops, as a strut that parts or a tire that
            // sinks for a moment would be missed at the end.
            sunk = std::min(sunk, std::ranges::min(Air()));
            for (const Ref<Strut>& strut : struts) {
                // A strut's free end lies its own length along its forward axis and should meet
                // the target; struts without a length are left out.
                const Vector3 end = strut->Object().PointToWorld(Axis::Forward * strut->length);
                if (strut->length > 0) gap = std::max(gap, glm::distance(end, strut->target->Position()));
            }
        });
    }
    EXPECT_LT(gap, 0.002f);
    EXPECT_GT(sunk, -0.01f);
}

} // namespace
} // namespace rz
