/*
 * Serves game rooms over UDP from one thread. Run polls the host for happenings and hands them to
 * Handle, which keeps a Client for each connection it has welcomed; Obey and ObeyInLobby sort a
 * client's requests, and Room does the work inside a room. Tick sends states, refills allowances,
 * drops silent clients and tells the lobby what changed. Places and object bytes are counted by
 * address, so a client must end through Forget, and leave its room through Leave, to give them
 * back. A MalformedPacket costs the sender its connection.
 */
#include "server/rooms/Relay.h"

#include <algorithm>

#include "server/core/Limits.h"

namespace rz::server {
namespace {

using namespace RoomProtocol;
using namespace std::chrono;

constexpr unsigned ticksBetweenLists = 6;
// A request costs one, and one more for each of these.
constexpr size_t bytesForOne = 4096;
// Requests draw on this and ticks refill it: an empty one is full again after 200 ticks.
constexpr int fullAllowance = 400;
constexpr int allowanceEachTick = 2;

// A negative setting would turn into a huge size_t without the floor of 1.
size_t AtLeastOne(int value) {
    return static_cast<size_t>(std::max(1, value));
}

} // namespace

RelayLimits RelayLimits::Of(const Config& config) {
    // The transport numbers its connections below 4096.
    return {.connections = std::clamp(config.Get(Limits::RelayConnections), 1, 4095),
            .placesPerAddress = std::max(1, config.Get(Limits::RelayPlacesPerAddress)),
            .handshakesPerAddress = std::max(1, config.Get(Limits::RelayHandshakesPerAddress)),
            .handshakeSeconds = static_cast<double>(std::max(1, config.Get(Limits::RelayHandshakeSeconds))),
            .silentSeconds = static_cast<double>(std::max(1, config.Get(Limits::RelaySilentSeconds))),
            .propertyBytes = AtLeastOne(config.Get(Limits::RelayPropertyBytes)),
            .objectBytes = AtLeastOne(config.Get(Limits::RelayObjectBytes)),
            .addressObjectBytes = AtLeastOne(config.Get(Limits::RelayAddressObjectBytes)),
            .objectBytesTotal = AtLeastOne(config.Get(Limits::RelayObjectBytesTotal)),
            .queueBytes = AtLeastOne(config.Get(Limits::RelayQueueBytes)),
            .passedOnBytes = AtLeastOne(config.Get(Limits::RelayPassedOnBytes)),
            .addressQueueBytes = AtLeastOne(config.Get(Limits::RelayAddressQueueBytes)),
            .queueBytesTotal = AtLeastOne(config.Get(Limits::RelayQueueBytesTotal)),
            .addressIncomingBytes = AtLeastOne(config.Get(Limits::RelayAddressIncomingBytes)),
            .incomingBytesTotal = AtLeastOne(config.Get(Limits::RelayIncomingBytesTotal)),
            .listBytesPerSecond = AtLeastOne(config.Get(Limits::RelayListBytesPerSecond))};
}

Relay::Relay(const UdpAddress& address) : Relay(address, RelayLimits::Of({})) {}

Relay::Relay(const UdpAddress& address, const RelayLimits& limits, bool serve)
    : _limits(limits), _host(limits.connections, LongestPacket, address) {
    _host.BoundQueues({.own = _limits.queueBytes,
                       .fromOne = _limits.passedOnBytes,
                       .address = _limits.addressQueueBytes,
                       .total = _limits.queueBytesTotal});
    // Any packet that the game may send is taken, so that one too large is refused rather than lost; but a connection
    // starts no packet while it holds an object's worth.
    _host.BoundIncoming({.peer = _limits.objectBytes + LongestMessage,
                         .address = _limits.addressIncomingBytes,
                         .total = _limits.incomingBytesTotal});
    // Handshakes that are never finished must not fill the relay either. Those within are refused as Busy.
    _host.BoundPeersPerAddress(2 * static_cast<size_t>(_limits.placesPerAddress));
    _host.BoundHandshakes(static_cast<size_t>(_limits.handshakesPerAddress), _limits.handshakeSeconds);
    // Started last, as the thread uses the host at once and must find its bounds set.
    if (serve) _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void Relay::Run(const std::stop_token& stop) {
    const auto tick = duration_cast<steady_clock::duration>(duration<double>(TickSeconds));
    auto nextTick = steady_clock::now();
    while (!stop.stop_requested()) {
        // A flood must not keep the tick waiting.
        while (const auto happening = _host.Poll()) {
            Guard([&] { Handle(*happening); });
            if (steady_clock::now() >= nextTick) break;
        }
        if (const auto now = steady_clock::now(); now >= nextTick) {
            // Missed ticks are not made up one by one: with ticks of 50 ms, one due at 100 and run
            // at 400 puts the next at 400, not at 150.
            nextTick = std::max(nextTick + tick, now);
            Tick();
            continue;
        }
        // Each poll walks every connection, so a busy relay lets packets gather first.
        std::this_thread::sleep_for(microseconds(4) * _clients.size());
        // Rounded up, since a wait rounded down to 0 ms would spin until the tick is due.
        _host.Wait(static_cast<int>(std::max<long>(0, ceil<milliseconds>(nextTick - steady_clock::now()).count())));
    }
}

void Relay::Handle(const UdpHost::Happening& happening) {
    using Kind = UdpHost::Happening::Kind;
    const UdpHost::Peer peer = happening.peer;
    // For a known client, anything but a packet that was obeyed ends it. If the happening was
    // Connected, the same peer value now stands for a new connection, and Welcome below makes a
    // fresh client of it. Packets from a peer without a Client are ignored.
    if (const auto client = _clients.find(peer); client != _clients.end()) {
        try {
            if (happening.kind == Kind::Received) {
                client->second.lastHeard = _ticks;
                return Obey(client->second, happening.bytes);
            }
        } catch (const MalformedPacket&) {
            _host.Drop(peer);
        }
        Forget(client);
    }
    if (happening.kind == Kind::Connected) Welcome(peer);
}

void Relay::Welcome(UdpHost::Peer peer) {
    std::string address = _host.AddressOf(peer);
    // The host is told to take twice as many connections from an address as there are places,
    // which leaves room to tell the surplus Busy: with 4 places, a fifth connection reaches this
    // point and is refused here.
    int& places = _addresses[address].places;
    // Its place is free again at once.
    if (places >= _limits.placesPerAddress) return _host.Drop(peer, static_cast<int>(Refusal::Busy));
    ++places;
    _clients.emplace(
        peer, Client{.peer = peer, .address = std::move(address), .allowance = fullAllowance, .lastHeard = _ticks});
}

void Relay::Forget(Clients::iterator client) {
    // Leave comes first because it gives object bytes back to the address's entry, which may be
    // erased next; operator[] would otherwise make that entry anew.
    Leave(client->second);
    if (const auto address = _addresses.find(client->second.address);
        address != _addresses.end() && --address->second.places <= 0)
        _addresses.erase(address);
    _clients.erase(client);
}

void Relay::Refuse(const Client& client, Refusal why) {
    _host.Send(client.peer, Message(Notice::Refused, static_cast<int>(why)));
}

void Relay::RefuseObject(const Client& client, PacketReader& request) {
    // Reads the request's next number and sends it back, so the request must be untouched since
    // its kind was read.
    _host.Send(client.peer, Message(Notice::Refused, static_cast<int>(Refusal::TooLarge), request.Number()));
}

void Relay::Obey(Client& client, std::string_view packet) {
    PacketReader request(packet);
    const auto kind = static_cast<Request>(request.Number(0, static_cast<int>(Request::Sync)));
    if (kind != Request::Instantiate && packet.size() > LongestMessage) throw MalformedPacket();
    // Answered in the lobby, in a room and even before Hello, at no cost to the allowance.
    if (kind == Request::Sync) return _host.Send(client.peer, Message(Notice::Synced));
    if (!client.room) return ObeyInLobby(client, kind, request);

    Room& room = (*client.room)->second.room;
    if (kind == Request::State) return room.KeepState(client.number, request);
    // Alone in a room a client pays nothing. With others, 10000 bytes cost 1 + 2 = 3; going below
    // 0 throws, and Handle then drops the client.
    if (room.HasOthers()) client.allowance -= 1 + static_cast<int>(packet.size() / bytesForOne);
    if (client.allowance < 0) throw MalformedPacket();
    switch (kind) {
        case Request::SetProperty:
            if (const auto refusal = room.SetProperty(client.number, request)) Refuse(client, *refusal);
            return;
        case Request::Instantiate: return Instantiate(client, request, packet.size());
        case Request::Call: return room.Call(client.number, request);
        case Request::LeaveRoom: Leave(client); return _host.Send(client.peer, Message(Notice::Left));
        default: throw MalformedPacket();
    }
}

// An object is charged to its maker's address for as long as the maker keeps it.
void Relay::Instantiate(Client& client, PacketReader& request, size_t bytes) {
    size_t& atAddress = _addresses[client.address].objectBytes;
    // Three limits: the object itself, what this address holds in all, and what the whole relay
    // holds. They are compared before the room sees the request, so a refusal changes no count.
    if (bytes > _limits.objectBytes || atAddress + bytes > _limits.addressObjectBytes ||
        _objectBytes + bytes > _limits.objectBytesTotal)
        return RefuseObject(client, request);
    (*client.room)->second.room.Instantiate(client.number, request);
    // Counted after the room took it: if that throws, nothing is charged. The client's own sum is
    // what Leave gives back.
    client.objectBytes += bytes;
    atAddress += bytes;
    _objectBytes += bytes;
}

void Relay::ObeyInLobby(Client& client, Request kind, PacketReader& request) {
    // Hello has to come first and once: it throws when the version is known, and the other kinds
    // that get here throw while it is not.
    if (client.version.has_value() == (kind == Request::Hello)) throw MalformedPacket();
    // A state may well arrive after its sender has left.
    if (kind != Request::State && --client.allowance < 0) throw MalformedPacket();
    if (kind == Request::Hello) {
        client.version = request.Text(LongestName);
        _host.Send(client.peer, Message(Notice::Welcome));
    } else if (kind == Request::JoinLobby && !client.inLobby) {
        client.inLobby = true;
        // Emptied so that the whole list is sent anew; with `toldUpTo` unset, a notice goes out
        // even if there are no rooms.
        client.told.clear();
        client.toldUpTo.reset();
        SendListChanges(client, PlayersOutside(*client.version));
    } else if (kind == Request::CreateRoom || kind == Request::JoinRoom) {
        Enter(client, kind, request);
    }
}

void Relay::Enter(Client& client, Request kind, PacketReader& request) {
    std::string playerName = request.Text(LongestName);
    RoomKey key{*client.version, request.Text(LongestName)};
    auto room = _rooms.find(key);
    std::optional<Refusal> refusal;
    if (kind == Request::JoinRoom) {
        refusal = room == _rooms.end() ? Refusal::NoSuchRoom : room->second.room.Objection(request.Text());
    } else if (room != _rooms.end()) {
        refusal = Refusal::NameTaken;
    } else {
        const int limit = request.Number(1, MostPlayers);
        RoomProperties listed = request.NamedValues();
        const RoomProperties unlisted = request.NamedValues();
        if ((PacketWriter() << listed << unlisted).bytes.size() > _limits.propertyBytes) {
            refusal = Refusal::TooLarge;
        } else {
            Room made(_host, limit, std::move(listed), unlisted, _limits.propertyBytes);
            room = _rooms.emplace(std::move(key), Listed{std::move(made), 0}).first;
        }
    }
    // A refusal leaves the client where it was. No new room is made on a path that ends here, so
    // none is left without players.
    if (refusal) return Refuse(client, *refusal);

    client.inLobby = false;
    client.room = room;
    client.number = room->second.room.Admit(client.peer, std::move(playerName));
    Changed(room);
}

void Relay::Leave(Client& client) {
    if (!client.room) return;
    const Rooms::iterator room = *client.room;
    // The client does not return to the lobby by itself: `inLobby` stays false until it sends
    // JoinLobby.
    client.room.reset();
    room->second.room.Dismiss(client.number);
    // The address is paid back first, as the next line sets the client's sum to 0.
    _addresses[client.address].objectBytes -= client.objectBytes;
    _objectBytes -= std::exchange(client.objectBytes, 0);
    if (!room->second.room.IsEmpty()) return Changed(room);
    _rooms.erase(room);
    // An erased room has no stamp left to change, so the relay's own moves on; otherwise
    // SendListChanges could return early and the lobby would still show the room.
    ++_lastStamp;
}

void Relay::Changed(Rooms::iterator room) {
    room->second.stamp = ++_lastStamp;
}

void Relay::Tick() {
    for (auto& [key, listed] : _rooms) listed.room.SendStates();
    for (auto& [peer, client] : _clients) {
        client.allowance = std::min(client.allowance + allowanceEachTick, fullAllowance);
    }
    if (++_ticks % ticksBetweenLists != 0) return;
    ForgetTheSilent();
    std::map<std::string, int> outside;
    for (const auto& [peer, client] : _clients) {
        if (client.version && !client.room) ++outside[*client.version];
    }
    for (auto& [peer, client] : _clients) {
        if (client.inLobby) SendListChanges(client, outside[*client.version]);
    }
}

void Relay::ForgetTheSilent() {
    const auto longest = static_cast<unsigned>(_limits.silentSeconds / TickSeconds);
    for (auto client = _clients.begin(); client != _clients.end();) {
        // Taken before Forget erases the client, which ends its iterator.
        const auto next = std::next(client);
        if (_ticks - client->second.lastHeard > longest) {
            _host.Drop(client->first);
            Forget(client);
        }
        client = next;
    }
}

int Relay::PlayersOutside(const std::string& version) const {
    return static_cast<int>(std::ranges::count_if(
        _clients, [&](const auto& entry) { return !entry.second.room && entry.second.version == version; }));
}

// What changed since the client was last told, as much as its share of the relay allows, and only once it has
// taken what it was sent before: one that cannot keep up is sent less, never more.
void Relay::SendListChanges(Client& client, int outside) {
    // No room was made, changed or removed since; a different number of players outside does not
    // send a notice by itself.
    if (client.toldUpTo == _lastStamp) return;
    const size_t share =
        static_cast<size_t>(static_cast<double>(_limits.listBytesPerSecond) * TickSeconds * ticksBetweenLists);
    if (_host.Waiting(client.peer) > share) return;

    PacketWriter notice{Message(Notice::RoomList, outside)};
    const size_t empty = notice.bytes.size();
    const std::string& version = *client.version;
    // Two sorted lists are walked together, this version's rooms and the names told before. With A
    // and C told and rooms B and C, A is sent as gone, B as new, and C if its stamp differs.
    auto room = _rooms.lower_bound({version, ""});
    auto told = client.told.begin();
    bool complete = false;
    while (notice.bytes.size() - empty < share) {
        const bool rooms = room != _rooms.end() && room->first.version == version;
        if (!rooms && told == client.told.end()) {
            complete = true;
            break;
        }
        if (!rooms || (told != client.told.end() && told->first < room->first.name)) {
            notice << told->first << 0 << 0 << RoomProperties();
            told = client.told.erase(told);
            continue;
        }
        const std::uint64_t stamp = room->second.stamp;
        if (told == client.told.end() || room->first.name < told->first) {
            // Steps past the entry just added, so that both iterators stand after this name.
            told = std::next(client.told.emplace_hint(told, room->first.name, stamp));
            room->second.room.List(notice << room->first.name);
        } else {
            if (std::exchange(told->second, stamp) != stamp) room->second.room.List(notice << room->first.name);
            ++told;
        }
        ++room;
    }
    if (notice.bytes.size() > empty || !client.toldUpTo) _host.Send(client.peer, notice.bytes);
    // A list cut short is marked 0, which the last stamp has passed once a room was made, so the
    // next turn goes on; entries already told with the same stamp are skipped then and take no
    // bytes.
    client.toldUpTo = complete ? _lastStamp : 0;
}

} // namespace rz::server
