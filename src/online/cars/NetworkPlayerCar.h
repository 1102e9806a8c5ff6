#pragma once

#include "online/cars/CarState.h"
#include "platform/rooms/Playback.h"
#include "platform/rooms/RoomView.h"
#include "platform/scene/Routine.h"

namespace rz {

class CarSettings;
class Template;
struct CarData;

// One player's car in a room, on every device. The car is its child. The owner's copy sends its state, and the others
// follow it; that half is in NetworkPlayerCarFollowing.cpp.
class NetworkPlayerCar : public Component, public RoomObserved {
public:
    // Where its instantiation data holds what, after the pieces of the record.
    static constexpr int RecordPieces = 4;
    enum DataIndex { NameIndex = RecordPieces, ClubIndex, PlayerIdIndex, AvatarIndex, PositionIndex };

    bool initialized = false;
    std::string playerName;
    std::string playerClub;
    std::string playerID;
    std::string avatar;
    Vector3 spawnPosition;
    Ref<CarSettings> car;

    // For the owner; they reach every copy.
    void TeleportCar(Vector3 position);
    void FrontLightsActive(bool active);

    void ActiveCarEngine(bool active);

    void OnCreate() override;
    void OnInstantiated(const RoomValues& data) override;
    void OnSerializeView(StateStream& stream) override;
    void OnPhysicsStep() override;

private:
    Routine SpawnCar(CarData record);
    void SetUpCar(const Template& model, const CarData& record);
    void Init();
    void GiveUp();
    void RpcTeleportCar(Vector3 position);
    void RpcFrontLights(bool active);
    void Follow(const CarState& state);

    Ref<RoomView> _view;
    // It may be told before the model has arrived.
    bool _frontLights = false;
    CarState _rest;
    Playback<CarState> _playback;
    Vector3 correctPlayerPos;
    Quaternion correctPlayerRot;
    Vector3 currentVelocity;
    bool teleports = false;
    // A squared distance.
    float diffDistanceBeforeTeleport = 2.5f;
    // The share of an error that is made good in a second.
    float movementMultipler = 4;
    float rotateMultipler = 4;
    float fractional = 1;

    BOOST_DESCRIBE_CLASS(NetworkPlayerCar, (Component), (initialized, playerName, playerClub, playerID, avatar, car),
                         (),
                         (correctPlayerPos, currentVelocity, teleports, diffDistanceBeforeTeleport, movementMultipler,
                          rotateMultipler))
};

} // namespace rz
