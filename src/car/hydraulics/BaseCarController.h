#pragma once

#include "car/hydraulics/HydraulicTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace rz {

class BackSuspensionController;
class CarAudio;
class CarInput;
class FrontSuspensionController;
class VehicleController;

// The hub of one car's hydraulics: the moves, the height that scores a hop, and a bot's hopping.
class BaseCarController : public Component {
public:
    Ref<VehicleController> vController;
    Ref<CarAudio> vAudio;
    Ref<CarInput> standartInput;
    std::vector<Ref<FrontSuspensionController>> frontSuspension;
    std::vector<Ref<BackSuspensionController>> backSuspension;

    bool CheckHeight = false;
    // Of the front's marker over the ground.
    float Distance = 0;
    float multipler = 50;
    float multiplyedDistance = 0;
    // The score: the largest multiplyedDistance since a round set it to 0.
    float fixedMaxDistance = 0;
    // Driven by code, so the player's hydraulic input passes it by.
    bool isBot = false;
    bool isOnlineOpponent = false;
    // Worked only through the on-screen controls of a mode, which the pad presses, so that the mode can hold and
    // record every input.
    bool onScreenControlsOnly = false;

    void Handbrake(bool val);
    void ActiveCarEngine(bool isActive);
    void PlayAnimationHoppingpose();
    void PushCarDown();

    void Hop(DanceMoves move);
    void FrontHop();
    void BackHop();
    void RightHop() { SideHop(WheelSide::LEFT, WheelSide::RIGHT); }
    void LeftHop() { SideHop(WheelSide::RIGHT, WheelSide::LEFT); }
    void FullHop();

    // Does nothing for a recorded opponent, whose replay hops for it.
    void BotHoppingStartCoroutine();
    void StopHopping() { hoppingCoroutine.Stop(); }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void SideHop(WheelSide front, WheelSide back);
    Routine StartBotHopping();

    Ref<SceneObject> _frontSuspension;
    Task hoppingCoroutine;

    BOOST_DESCRIBE_CLASS(BaseCarController, (Component),
                         (CheckHeight, Distance, multipler, multiplyedDistance, fixedMaxDistance, isBot,
                          isOnlineOpponent, onScreenControlsOnly, Handbrake, PlayAnimationHoppingpose, PushCarDown,
                          Hop),
                         (), (_frontSuspension))
};

class BaseBotCarController : public BaseCarController {
    BOOST_DESCRIBE_CLASS(BaseBotCarController, (BaseCarController), (), (), ())
};

} // namespace rz
