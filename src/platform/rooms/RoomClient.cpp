/*
 * Carries this player's requests to the relay and moves the connection along once a frame. Connect
 * fetches the regions, Update then calls ChooseRelay until a relay is settled, and after that
 * hands the link's messages to Receive, which moves `_state` on. Requests check `_state` and send;
 * their answers come in a later Update. SendStates writes the player's own objects at the end of a
 * frame. Disconnect, a failed choice and a broken link all go through Close.
 */
#include "platform/rooms/RoomClient.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/net/RelayLink.h"
#include "platform/scene/Background.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace rz {

using namespace RoomProtocol;
using enum RoomClientState;

RoomClient& Rooms() {
    return Service<RoomClient>();
}

RoomClient::RoomClient() {
    Engine::Current().At(Phase::DispatchInput).Subscribe(this, &RoomClient::Update);
    Engine::Current().At(Phase::EndOfFrame).Subscribe(this, &RoomClient::SendStates);
}

RoomClient::~RoomClient() = default;

int RoomClient::Ping() const {
    return _link ? _link->Ping().value_or(0) : 0;
}

void RoomClient::Connect(std::string gameVersion, std::string region) {
    if (_state != Disconnected) return;
    _state = Connecting;
    _gameVersion = std::move(gameVersion);
    _region = std::move(region);
    _attempt = std::make_unique<Attempt>();
    // The callback just sets a flag: measuring can take many frames, so Update makes the choice.
    regions.Fetch(_attempt.get(), [this] { _choosingRelay = true; });
}

// No value from FindBest means it is still measuring, so this runs again next frame. An empty
// name, when no relay answered, or a region the server did not list has no address and ends in
// connectionFailed.
void RoomClient::ChooseRelay() {
    const std::optional<std::string> region = _region.empty() ? regions.FindBest() : _region;
    if (!region) return;
    _choosingRelay = false;
    _region = *region;
    if (const auto address = regions.AddressOf(_region)) {
        _link = std::make_unique<RelayLink>(*address);
        return Send(Message(Request::Hello, _gameVersion));
    }
    Close();
    connectionFailed.Raise();
}

void RoomClient::Disconnect() {
    Close();
    _disconnectIsUntold = true;
}

void RoomClient::Close() {
    ForgetRoom();
    _roomList.clear();
    _attempt.reset();
    _link.reset();
    regions.StopMeasuring();
    _choosingRelay = false;
    _state = Disconnected;
}

void RoomClient::ForgetRoom() {
    // `_players` is emptied before the first object goes, so code run by the destruction finds no
    // players.
    for (const auto& [number, player] : std::exchange(_players, {})) _objects.DestroyThoseOf(number);
    _properties.clear();
    _localActor = _lastViewId = 0;
}

// The open work stops a script's clock until the answer is here.
void RoomClient::Send(std::string message) {
    _link->Send(std::move(message), std::make_shared<PendingWork>());
}

void RoomClient::JoinLobby() {
    if (_state == Connected) Send(Message(Request::JoinLobby));
}

void RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    Enter(Message(Request::CreateRoom, playerName.substr(0, LongestName), name.substr(0, LongestName),
                  options.maxPlayers, options.listed, options.unlisted),
          true);
}

void RoomClient::JoinRoom(const std::string& name, const std::string& key) {
    Enter(Message(Request::JoinRoom, playerName.substr(0, LongestName), name, key), false);
}

void RoomClient::Enter(std::string request, bool creating) {
    if (_state != Connected && _state != Online) return;
    // ReceiveRefusal puts the old state back, so a player refused from the lobby is Online again.
    _stateBeforeJoining = std::exchange(_state, Joining);
    _creating = creating;
    Send(std::move(request));
}

void RoomClient::LeaveRoom() {
    if (!InRoom()) return;
    // Players and objects stay until the Left notice. Meanwhile InRoom is false, so no states go
    // out and notices about the room are dropped.
    _state = Leaving;
    Send(Message(Request::LeaveRoom));
}

void RoomClient::SetPlayerProperty(const std::string& key, const PacketValue& value) {
    if (!InRoom()) return;
    _players[_localActor].properties[key] = value;
    Send(Message(Request::SetProperty, key, value));
}

SceneObject& RoomClient::Instantiate(const std::string& templateName, const RoomValues& data) {
    if (!InRoom()) throw Error("{} cannot be made outside a room", templateName);
    // Views count from 1 in each room and are found by owner and number together, so two players
    // may both have a view 1.
    std::string request = Message(Request::Instantiate, ++_lastViewId, templateName, data);
    if (request.size() > LongestPacket) throw Error("{} has too much data to be sent", templateName);
    Send(std::move(request));
    return _objects.Make(_localActor, _lastViewId, templateName, data);
}

void RoomClient::Update() {
    if (std::exchange(_disconnectIsUntold, false)) disconnected.Raise();
    if (_choosingRelay) ChooseRelay();
    if (!_link) return;
    // Read before the messages are taken, so that those which came before the break are still
    // handled.
    const bool broken = _link->IsBroken();
    // A handler may end the connection.
    const Owner connection = _attempt.get();
    for (const std::string& message : _link->TakeMessages()) {
        try {
            PacketReader notice(message);
            if (connection) Receive(notice);
        } catch (const MalformedPacket&) {
            Log::Warning("A malformed message from the room was dropped");
        }
    }
    // `connection` stays empty after Close, even if a handler has connected anew: the new link
    // must not be closed for the old one's break.
    if (!broken || !connection) return;
    Close();
    connectionFailed.Raise();
}

void RoomClient::SendStates() {
    if (!InRoom() || Time::UnscaledNow() < _nextSend) return;
    // Counts from the planned time to keep the rate: due at 10.00 and run at 10.01, the next is
    // due at 10.04. After a stall until 12.00 it becomes 12.00, so missed sends are not made up in
    // a burst.
    _nextSend = std::max(_nextSend + SendSeconds, Time::UnscaledNow());
    if (_players.size() < 2) return;
    for (const auto& [viewId, state] : _objects.WriteStates(_localActor)) {
        _link->SendUnreliably(Message(Request::State, viewId, state));
    }
}

} // namespace rz
