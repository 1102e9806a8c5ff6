#include "platform/net/UdpHost.h"

#include <enet/enet.h>

#include "platform/core/Error.h"

namespace rz {
namespace {

constexpr size_t channels = 2;
constexpr int datagramHeaders = 28;
constexpr int socketBuffer = 2 << 20;
// A silent peer is given up between these, in milliseconds.
constexpr enet_uint32 soonestTimeout = 4000;
constexpr enet_uint32 latestTimeout = 7000;

ENetAddress ToENet(const UdpAddress& address) {
    ENetAddress result{ENET_HOST_ANY, static_cast<enet_uint16>(address.port)};
    if (enet_address_set_host(&result, address.host.c_str()) != 0) throw Error("{} has no IPv4 address", address.host);
    return result;
}

void Release(ENetPacket* packet) {
    *static_cast<size_t*>(packet->userData) -= packet->dataLength;
}

} // namespace

UdpHost::UdpHost(int mostPeers, size_t longestPacket, const std::optional<UdpAddress>& listen) {
    [[maybe_unused]] static const int initialised = enet_initialize();
    const ENetAddress address = listen ? ToENet(*listen) : ENetAddress{};
    _host = enet_host_create(listen ? &address : nullptr, mostPeers, channels, 0, 0);
    if (!_host) throw Error("Cannot open UDP port {}", address.port);
    _waiting = std::make_unique<size_t[]>(_host->peerCount);
    _host->maximumPacketSize = longestPacket;
    // A latecomer is sent everybody's data at once.
    _host->maximumWaitingData = longestPacket * (listen ? 2 : 16);
    if (listen) enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF, socketBuffer);
}

UdpHost::~UdpHost() {
    Flush();
    for (size_t peer = 0; peer < _host->peerCount; ++peer) Drop(static_cast<Peer>(peer));
    enet_host_destroy(_host);
}

std::string UdpHost::Resolve(const std::string& host) {
    const ENetAddress address = ToENet({host});
    char numbers[16]{};
    enet_address_get_host_ip(&address, numbers, sizeof numbers);
    return numbers;
}

int UdpHost::Port() const {
    return _host->address.port;
}

void UdpHost::BoundPeersPerAddress(size_t count) {
    _host->duplicatePeers = count;
}

std::string UdpHost::AddressOf(Peer peer) const {
    char numbers[16]{};
    enet_address_get_host_ip(&_host->peers[peer].address, numbers, sizeof numbers);
    return numbers;
}

UdpHost::Peer UdpHost::Connect(const UdpAddress& address) {
    const ENetAddress target = ToENet(address);
    ENetPeer* peer = enet_host_connect(_host, &target, channels, 0);
    if (!peer) throw Error("Too many connections");
    enet_peer_timeout(peer, 0, soonestTimeout, latestTimeout);
    return peer->incomingPeerID;
}

void UdpHost::Drop(Peer peer, int reason) {
    enet_peer_disconnect_now(&_host->peers[peer], static_cast<enet_uint32>(reason));
}

void UdpHost::Send(Peer peer, std::string_view bytes, Delivery delivery) {
    ENetPeer& to = _host->peers[peer];
    if (to.state != ENET_PEER_STATE_CONNECTED) return;
    if (_longestQueue > 0 && _waiting[peer] + bytes.size() > _longestQueue) {
        // What waits is freed at once.
        enet_peer_disconnect_now(&to, 0);
        _overflowed.push_back(peer);
        return;
    }
    const bool reliable = delivery == Delivery::Reliable;
    ENetPacket* packet = enet_packet_create(
        bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    if (!packet) return;
    packet->userData = &_waiting[peer];
    packet->freeCallback = Release;
    _waiting[peer] += bytes.size();
    if (enet_peer_send(&to, reliable ? 0 : 1, packet) != 0) enet_packet_destroy(packet);
}

void UdpHost::Flush() {
    enet_host_flush(_host);
}

std::optional<UdpHost::Happening> UdpHost::Poll() {
    if (!_overflowed.empty()) {
        const Peer peer = _overflowed.front();
        _overflowed.pop_front();
        return Happening{Happening::Kind::Disconnected, peer, {}};
    }
    ENetEvent event;
    if (enet_host_service(_host, &event, 0) <= 0) return {};
    Happening happening{Happening::Kind::Disconnected, event.peer->incomingPeerID, {}};
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        happening.kind = Happening::Kind::Connected;
        enet_peer_timeout(event.peer, 0, soonestTimeout, latestTimeout);
        // Left to itself, ENet throws states away whenever the round trip wavers.
        event.peer->packetThrottleDeceleration = 0;
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        happening.kind = Happening::Kind::Received;
        happening.bytes.assign(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
    } else {
        happening.reason = static_cast<int>(event.data);
    }
    return happening;
}

void UdpHost::Wait(int milliseconds) const {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    enet_socket_wait(_host->socket, &condition, milliseconds);
}

int UdpHost::RoundTripMilliseconds(Peer peer) const {
    return static_cast<int>(_host->peers[peer].roundTripTime);
}

std::uint64_t UdpHost::BytesReceived() const {
    return _host->totalReceivedData + std::uint64_t{datagramHeaders} * _host->totalReceivedPackets;
}

} // namespace rz
