/*
 * Turns the relay's messages into state, tables and events. Update passes each message to Receive,
 * where its first number picks the notice; those about players and objects go on to ReceiveInRoom,
 * and are dropped outside a room. Fields must be read in the order they were written, and a
 * MalformedPacket that escapes from here costs that one message. `_state` is set before the events
 * are raised, as a handler may make its next request at once.
 */
#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/rooms/RoomClient.h"

namespace rz {

using namespace RoomProtocol;
using enum RoomClientState;

void RoomClient::Receive(PacketReader& notice) {
    switch (const auto kind = static_cast<Notice>(notice.Number())) {
        case Notice::Left:
            ForgetRoom();
            // Connected, not Online: the lobby must be joined again, and its first list then
            // starts afresh.
            _state = Connected;
            leftRoom.Raise();
            // A handler of leftRoom may have disconnected.
            if (IsConnected()) connectedToMaster.Raise();
            return;
        case Notice::Welcome: _state = Connected; return connectedToMaster.Raise();
        case Notice::RoomList: return ReceiveRoomList(notice);
        case Notice::Refused: return ReceiveRefusal(notice);
        case Notice::Joined: return ReceiveRoom(notice);
        default:
            if (InRoom()) ReceiveInRoom(kind, notice);
    }
}

// The relay sends what changed, in the order of the names, which is the list's.
void RoomClient::ReceiveRoomList(PacketReader& notice) {
    const int outside = notice.Number();
    // The first list in a lobby starts from nothing, and later ones change a copy. So `_roomList`
    // stays whole if a malformed entry throws halfway.
    std::vector<RoomInfo> rooms = _state == Connected ? std::vector<RoomInfo>() : _roomList;
    while (!notice.AtEnd()) {
        // Braces evaluate from left to right, which keeps the reads in the packet's order; the
        // arguments of a plain call would not.
        RoomInfo room{notice.Text(), notice.Number(), notice.Number(), notice.NamedValues()};
        // With a and c listed, b finds its place at c and goes in before it, so the list stays
        // sorted for the next search. A count of 0 takes a listed room out.
        const auto place = std::ranges::lower_bound(
            rooms, room.name, std::less<>(), [](const RoomInfo& info) -> const std::string& { return info.name; });
        const bool known = place != rooms.end() && place->name == room.name;
        if (room.playerCount <= 0) {
            if (known) rooms.erase(place);
        } else if (known) {
            *place = std::move(room);
        } else {
            rooms.insert(place, std::move(room));
        }
    }
    _playersOutside = outside;
    // The exchange gives back the old list, to be compared with the new one now in `_roomList`.
    const bool changed = std::exchange(_roomList, std::move(rooms)) != _roomList;
    if (_state == Connected) {
        _state = Online;
        joinedLobby.Raise();
    } else if (changed) {
        roomListChanged.Raise();
    }
}

void RoomClient::ReceiveRefusal(PacketReader& notice) {
    const int code = notice.Number();
    // Outside Joining the refusal answers some other request, so the state stays as it is.
    if (_state != Joining) {
        Log::Warning("The relay refused a request ({})", code);
        // An older relay names no object.
        if (code == static_cast<int>(Refusal::TooLarge) && InRoom() && !notice.AtEnd())
            objectRefused.Raise(notice.Number());
        return;
    }
    _state = _stateBeforeJoining;
    // Stands for each code that has no text of its own below.
    const char* message = "This room no longer exists.";
    if (code == static_cast<int>(Refusal::NameTaken)) message = "A room with this name already exists.";
    if (code == static_cast<int>(Refusal::WrongPassword)) message = "Password incorrect. Try enter again!";
    if (code == static_cast<int>(Refusal::RoomFull)) message = "The room is full.";
    (_creating ? createRoomFailed : joinRoomFailed).Raise(code, message);
}

void RoomClient::ReceiveRoom(PacketReader& notice) {
    if (_state != Joining) return;
    _localActor = notice.Number();
    // Set before the reading, so that malformed contents still end in Joined. Players read before
    // the fault are kept.
    _state = Joined;
    try {
        _properties = notice.NamedValues();
        while (!notice.AtEnd()) {
            const RoomPlayer player{notice.Number(), notice.Text(), notice.NamedValues()};
            _players[player.actorNumber] = player;
        }
    } catch (const MalformedPacket&) {
        // The game finds a room without properties, and says so.
        _properties.clear();
    }
    if (_creating) createdRoom.Raise();
    // A handler of createdRoom may have left the room already.
    if (InRoom()) joinedRoom.Raise();
}

void RoomClient::ReceiveInRoom(Notice kind, PacketReader& notice) {
    if (kind == Notice::States) {
        while (!notice.AtEnd()) {
            const int owner = notice.Number();
            const int viewId = notice.Number();
            // The text is read even if there is no such view, so that the reader stands at the
            // next state.
            _objects.ReadState(owner, viewId, notice.Text());
        }
        return;
    }

    const int sender = notice.Number();
    if (kind == Notice::PlayerJoined) {
        _players[sender] = {sender, notice.Text(), {}};
        return playersChanged.Raise();
    }
    const auto player = _players.find(sender);
    // Newcomers were added above; anything else from a sender not in `_players` is dropped.
    if (player == _players.end()) return;
    if (kind == Notice::PlayerLeft) {
        _players.erase(player);
        _objects.DestroyThoseOf(sender);
        playersChanged.Raise();
    } else if (kind == Notice::Property) {
        // Read in a statement of its own: the right side of an assignment is evaluated first, so
        // the value would otherwise be read where the key stands.
        const std::string key = notice.Text();
        player->second.properties[key] = notice.Value();
    } else if (kind == Notice::Instantiated) {
        const int viewId = notice.Number();
        const std::string templateName = notice.Text();
        _objects.Make(sender, viewId, templateName, notice.Values());
    } else if (kind == Notice::Called) {
        const int owner = notice.Number();
        const int viewId = notice.Number();
        const std::string method = notice.Text();
        // The call holds a copy of the player, which lasts even if a handler disconnects and
        // `_players` is emptied.
        _objects.Call(owner, viewId, method, {player->second, notice.Values()});
    }
}

} // namespace rz
