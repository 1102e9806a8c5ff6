/*
 * Keeps the players of one room and passes on what each sends to the others. Admit hands out the
 * number that the other methods take as the sender, and they look it up with `at`, so it must
 * belong to a player not yet dismissed. Properties and creation notices are kept to be replayed to
 * whoever is admitted later. States are gathered by KeepState and go out together in SendStates.
 */
#include "server/rooms/Room.h"

#include "platform/net/RoomPassword.h"

namespace rz::server {
namespace {

using namespace RoomProtocol;

// For each player.
constexpr size_t mostProperties = 8;
constexpr size_t mostObjects = 2;

} // namespace

// On a key in both sets the unlisted value wins in `_properties`, because insert leaves present
// keys alone; `_listed` keeps its own.
Room::Room(UdpHost& host, int limit, RoomProperties listed, const RoomProperties& unlisted, size_t propertyBytes)
    : _host(host), _limit(limit), _propertyBytes(propertyBytes), _listed(std::move(listed)), _properties(unlisted) {
    _properties.insert(_listed.begin(), _listed.end());
}

void Room::List(PacketWriter& list) const {
    list << static_cast<int>(_players.size()) << _limit << _listed;
}

// The password comes first, so a wrong key at a full room gets WrongPassword, not RoomFull.
std::optional<Refusal> Room::Objection(std::string_view key) const {
    const std::string lock = ValueAt<std::string>(_properties, PasswordProperty).value_or("");
    if (!RoomPassword::Opens(key, lock)) return Refusal::WrongPassword;
    if (std::ssize(_players) >= _limit) return Refusal::RoomFull;
    return {};
}

int Room::Admit(UdpHost::Peer peer, std::string name) {
    // Numbers start at 1 and are not reused after a Dismiss, which leaves 0 free to mean nobody in
    // Tell.
    const int number = ++_lastNumber;
    // Told before the newcomer is in `_players`, so it gets no notice of itself; the welcome below
    // does include it.
    Tell(Message(Notice::PlayerJoined, number, name), 0, peer);
    _players[number] = {peer, std::move(name), {}, {}};

    PacketWriter welcome{Message(Notice::Joined, number, _properties)};
    for (const auto& [other, player] : _players) welcome << other << player.name << player.properties;
    _host.Send(peer, welcome.bytes);
    for (const auto& [other, player] : _players) {
        for (const auto& [id, object] : player.objects) _host.Send(peer, object.creation);
    }
    return number;
}

void Room::Dismiss(int number) {
    // Erased first, so that the notice goes only to those who stay. The player's objects go with
    // it.
    _players.erase(number);
    Tell(Message(Notice::PlayerLeft, number));
}

std::optional<Refusal> Room::SetProperty(int sender, PacketReader& request) {
    const std::string key = request.Text(LongestName);
    const PacketValue value = request.Value();
    RoomProperties& properties = _players.at(sender).properties;
    // With eight properties a player may still change one of them, but a ninth key is malformed.
    if (properties.size() >= mostProperties && !properties.contains(key)) throw MalformedPacket();
    if (const auto old = properties.find(key); old != properties.end() && old->second == value) return {};
    // Measured on a copy, so that a refusal leaves the old properties as they were.
    RoomProperties changed = properties;
    changed[key] = value;
    if ((PacketWriter() << changed).bytes.size() > _propertyBytes) return Refusal::TooLarge;
    properties = std::move(changed);
    Tell(Message(Notice::Property, sender, key, value), sender, _players.at(sender).peer);
    return {};
}

void Room::Instantiate(int sender, PacketReader& request) {
    const int id = request.Number();
    Player& player = _players.at(sender);
    auto& objects = player.objects;
    if (objects.size() >= mostObjects || objects.contains(id)) throw MalformedPacket();
    // The notice is kept as sent, and Admit replays it to latecomers.
    Tell(objects[id].creation = Message(Notice::Instantiated, sender, id).append(request.TakeRest()), sender,
         player.peer);
}

void Room::Call(int sender, PacketReader& request) {
    const int receiver = request.Number();
    const std::string notice = Message(Notice::Called, sender).append(request.TakeRest());
    const UdpHost::Peer from = _players.at(sender).peer;
    // Excepts nobody, so the sender gets its own call too. A receiver that has left is passed over
    // silently.
    if (receiver == Everyone) return Tell(notice, 0, from);
    if (const auto player = _players.find(receiver); player != _players.end())
        _host.Send(player->second.peer, notice, Delivery::Reliable, from);
}

void Room::KeepState(int sender, PacketReader& request) {
    const int id = request.Number();
    std::string state = request.Text(LongestState);
    auto& objects = _players.at(sender).objects;
    // A newer state replaces one not yet sent; a state for an unknown object is dropped.
    if (const auto object = objects.find(id); object != objects.end()) object->second.unsentState = std::move(state);
}

void Room::SendStates() {
    const std::string empty = Message(Notice::States);
    for (const auto& [receiver, listener] : _players) {
        PacketWriter packet{empty};
        for (const auto& [owner, player] : _players) {
            for (const auto& [id, object] : player.objects) {
                if (owner != receiver && !object.unsentState.empty()) packet << owner << id << object.unsentState;
            }
        }
        // Nothing is sent to a player for whom the others have no new state.
        if (packet.bytes != empty) _host.Send(listener.peer, packet.bytes, Delivery::Unreliable);
    }
    // Cleared only after the loop above, since each state goes to several receivers.
    for (auto& [owner, player] : _players) {
        for (auto& [id, object] : player.objects) object.unsentState.clear();
    }
}

void Room::Tell(std::string_view notice, int except, std::optional<UdpHost::Peer> from) {
    for (const auto& [number, player] : _players) {
        if (number != except) _host.Send(player.peer, notice, Delivery::Reliable, from);
    }
}

} // namespace rz::server
