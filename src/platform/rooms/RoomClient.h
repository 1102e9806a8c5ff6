#pragma once

#include "platform/reflect/Describe.h"
#include "platform/rooms/RoomObjects.h"
#include "platform/rooms/RoomRegions.h"

namespace rz {

BOOST_DEFINE_ENUM_CLASS(RoomClientState, Disconnected, Connecting, Connected, Online, Joining, Joined, Leaving);

// This run's connection to the room service, for the main thread. Events are raised at the start of a frame, never
// from inside a request, and a request that does not suit the state is ignored.
class RoomClient : public Tracked {
public:
    // Owners write their states this often: more often than the relay ticks, so that each tick has a new one.
    static constexpr double SendSeconds = 0.04;

    // Also after leaving a room.
    Event<> connectedToMaster;
    Event<> joinedLobby;
    Event<> roomListChanged;
    // Creating a room raises both, in this order.
    Event<> createdRoom;
    Event<> joinedRoom;
    // With a RoomProtocol::Refusal and its message, which is a key of the translation.
    Event<int, const std::string&> createRoomFailed;
    Event<int, const std::string&> joinRoomFailed;
    Event<> leftRoom;
    // The relay passed none of this own object on: the others in the room will never see it.
    Event<int> objectRefused;
    // The room's players, and so perhaps its master, have changed.
    Event<> playersChanged;
    // After Disconnect.
    Event<> disconnected;
    // The service could not be reached, or has gone.
    Event<> connectionFailed;

    // It counts from the next room on.
    std::string playerName;
    RoomRegions regions;

    RoomClient();
    ~RoomClient() override;

    RoomClientState State() const { return _state; }
    bool IsConnected() const { return _state > RoomClientState::Connecting; }
    bool InRoom() const { return _state == RoomClientState::Joined; }
    // Empty until one has been chosen.
    const std::string& Region() const { return _region; }
    int Ping() const;

    // Without a region, to the nearest.
    void Connect(std::string gameVersion, std::string region = {});
    void Disconnect();

    void JoinLobby();
    const std::vector<RoomInfo>& RoomList() const { return _roomList; }
    int PlayersOutsideRooms() const { return _playersOutside; }
    void CreateRoom(const std::string& name, const RoomOptions& options);
    // A locked room needs its key; see RoomPassword.
    void JoinRoom(const std::string& name, const std::string& key = {});
    void LeaveRoom();

    const RoomProperties& Properties() const { return _properties; }
    // By actor number, this player included.
    const std::map<int, RoomPlayer>& Players() const { return _players; }
    // These two are 0 outside a room.
    int LocalActor() const { return _localActor; }
    int MasterActor() const { return _players.empty() ? 0 : _players.begin()->first; }
    bool IsMasterClient() const { return InRoom() && _localActor == MasterActor(); }
    void SetPlayerProperty(const std::string& key, const PacketValue& value);
    // Makes the template of that name in Prefabs/Network on every device, here at once, until this player leaves.
    // Throws an Error outside a room, and for too much data.
    SceneObject& Instantiate(const std::string& templateName, const RoomValues& data);

private:
    friend class RoomView;

    // Owns what a connection waits for.
    struct Attempt : Tracked {};

    void Send(std::string message);
    void Enter(std::string request, bool creating);
    void Update();
    void SendStates();
    void ChooseRelay();
    void Receive(PacketReader& notice);
    void ReceiveRoomList(PacketReader& notice);
    void ReceiveRefusal(PacketReader& notice);
    void ReceiveRoom(PacketReader& notice);
    void ReceiveInRoom(RoomProtocol::Notice kind, PacketReader& notice);
    void ForgetRoom();
    void Close();

    RoomClientState _state = RoomClientState::Disconnected;
    RoomClientState _stateBeforeJoining = RoomClientState::Disconnected;
    std::string _gameVersion;
    std::string _region;
    std::unique_ptr<Attempt> _attempt;
    std::unique_ptr<RelayLink> _link;
    bool _choosingRelay = false;
    bool _creating = false;
    bool _disconnectIsUntold = false;

    std::vector<RoomInfo> _roomList;
    int _playersOutside = 0;
    RoomProperties _properties;
    std::map<int, RoomPlayer> _players;
    int _localActor = 0;
    int _lastViewId = 0;
    double _nextSend = 0;
    RoomObjects _objects;
};

RoomClient& Rooms();

} // namespace rz
