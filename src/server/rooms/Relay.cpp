#include "server/rooms/Relay.h"

#include <algorithm>

namespace rz::server {
namespace {

using namespace RoomProtocol;
using namespace std::chrono;

constexpr int mostClients = 1024;
constexpr unsigned ticksBetweenLists = 6;
// A request costs one, and one more for each of these.
constexpr size_t bytesForOne = 4096;
constexpr int fullAllowance = 400;
constexpr int allowanceEachTick = 2;

} // namespace

Relay::Relay(const UdpAddress& address, bool serve) : _host(mostClients, LongestPacket, address) {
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
            nextTick = std::max(nextTick + tick, now);
            Tick();
            continue;
        }
        // Each poll walks every connection, so a busy relay lets packets gather first.
        std::this_thread::sleep_for(microseconds(4) * _clients.size());
        _host.Wait(static_cast<int>(std::max<long>(0, ceil<milliseconds>(nextTick - steady_clock::now()).count())));
    }
}

void Relay::Handle(const UdpHost::Happening& happening) {
    using Kind = UdpHost::Happening::Kind;
    const UdpHost::Peer peer = happening.peer;
    if (const auto client = _clients.find(peer); client != _clients.end()) {
        try {
            if (happening.kind == Kind::Received) return Obey(client->second, happening.bytes);
        } catch (const MalformedPacket&) {
            _host.Drop(peer);
        }
        Leave(client->second);
        _clients.erase(client);
    }
    if (happening.kind == Kind::Connected) _clients.emplace(peer, Client{.peer = peer, .allowance = fullAllowance});
}

void Relay::Obey(Client& client, std::string_view packet) {
    PacketReader request(packet);
    const auto kind = static_cast<Request>(request.Number(0, static_cast<int>(Request::Sync)));
    if (kind != Request::Instantiate && packet.size() > LongestMessage) throw MalformedPacket();
    if (kind == Request::Sync) return _host.Send(client.peer, Message(Notice::Synced));
    if (!client.room) return ObeyInLobby(client, kind, request);

    Room& room = (*client.room)->second;
    if (kind == Request::State) return room.KeepState(client.number, request);
    if (room.HasOthers()) client.allowance -= 1 + static_cast<int>(packet.size() / bytesForOne);
    if (client.allowance < 0) throw MalformedPacket();
    switch (kind) {
        case Request::SetProperty: return room.SetProperty(client.number, request);
        case Request::Instantiate: return room.Instantiate(client.number, request);
        case Request::Call: return room.Call(client.number, request);
        case Request::LeaveRoom: Leave(client); return _host.Send(client.peer, Message(Notice::Left));
        default: throw MalformedPacket();
    }
}

void Relay::ObeyInLobby(Client& client, Request kind, PacketReader& request) {
    if (client.version.has_value() == (kind == Request::Hello)) throw MalformedPacket();
    // A state may well arrive after its sender has left.
    if (kind != Request::State && --client.allowance < 0) throw MalformedPacket();
    if (kind == Request::Hello) {
        client.version = request.Text(LongestName);
        _host.Send(client.peer, Message(Notice::Welcome));
    } else if (kind == Request::JoinLobby) {
        client.inLobby = true;
        _host.Send(client.peer, RoomList(*client.version));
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
        refusal = room == _rooms.end() ? Refusal::NoSuchRoom : room->second.Objection(request.Text());
    } else if (room != _rooms.end()) {
        refusal = Refusal::NameTaken;
    } else {
        room = _rooms.try_emplace(std::move(key), _host, request).first;
    }
    if (refusal) return _host.Send(client.peer, Message(Notice::Refused, static_cast<int>(*refusal)));

    client.inLobby = false;
    client.room = room;
    client.number = room->second.Admit(client.peer, std::move(playerName));
    _changed.insert(*client.version);
}

void Relay::Leave(Client& client) {
    if (!client.room) return;
    const Rooms::iterator room = *client.room;
    client.room.reset();
    room->second.Dismiss(client.number);
    if (room->second.IsEmpty()) _rooms.erase(room);
    _changed.insert(*client.version);
}

void Relay::Tick() {
    for (auto& [key, room] : _rooms) room.SendStates();
    for (auto& [peer, client] : _clients) {
        client.allowance = std::min(client.allowance + allowanceEachTick, fullAllowance);
    }
    if (++_ticks % ticksBetweenLists != 0) return;
    for (const std::string& version : _changed) {
        const std::string list = RoomList(version);
        for (const auto& [peer, client] : _clients) {
            if (client.inLobby && client.version == version) _host.Send(peer, list);
        }
    }
    _changed.clear();
}

std::string Relay::RoomList(const std::string& version) const {
    const auto outside = std::ranges::count_if(
        _clients, [&](const auto& entry) { return !entry.second.room && entry.second.version == version; });
    PacketWriter list{Message(Notice::RoomList, static_cast<int>(outside))};
    for (const auto& [key, room] : _rooms) {
        if (key.version != version || list.bytes.size() + 2 * LongestMessage > LongestPacket) continue;
        room.List(list << key.name);
    }
    return std::move(list.bytes);
}

} // namespace rz::server
