#include "platform/net/UdpHost.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Error.h"

namespace rz {
namespace {

constexpr size_t channels = 2;
constexpr int datagramHeaders = 28;
constexpr int socketBuffer = 2 << 20;
// A silent peer is given up between these, in milliseconds.
constexpr enet_uint32 soonestTimeout = 4000;
constexpr enet_uint32 latestTimeout = 7000;
constexpr auto sweepEvery = std::chrono::milliseconds(250);

// The host being polled on this thread, for the library's callback that sees each datagram first.
thread_local UdpHost* polled = nullptr;

ENetAddress ToENet(const UdpAddress& address) {
    ENetAddress result{ENET_HOST_ANY, static_cast<enet_uint16>(address.port)};
    if (enet_address_set_host(&result, address.host.c_str()) != 0) throw Error("{} has no IPv4 address", address.host);
    return result;
}

bool IsHandshaking(const ENetPeer& peer) {
    return peer.state >= ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && peer.state <= ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

// Only a connection's first datagram is addressed to no peer.
bool IsConnect(const enet_uint8* data, size_t length) {
    if (length < sizeof(enet_uint16)) return false;
    enet_uint16 peerID = 0;
    std::memcpy(&peerID, data, sizeof peerID);
    peerID = ENET_NET_TO_HOST_16(peerID);
    const size_t header = (peerID & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : 2;
    peerID &= ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    return peerID == ENET_PROTOCOL_MAXIMUM_PEER_ID && length > header &&
           (data[header] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

} // namespace

UdpHost::UdpHost(int mostPeers, size_t longestPacket, const std::optional<UdpAddress>& listen) {
    [[maybe_unused]] static const int initialised = enet_initialize();
    const ENetAddress address = listen ? ToENet(*listen) : ENetAddress{};
    _host = enet_host_create(listen ? &address : nullptr, mostPeers, channels, 0, 0);
    if (!_host) throw Error("Cannot open UDP port {}", address.port);
    _waiting = std::make_unique<size_t[]>(_host->peerCount);
    _own = std::make_unique<size_t[]>(_host->peerCount);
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

void UdpHost::BoundHandshakes(size_t perAddress, double seconds) {
    _handshakesPerAddress = perAddress;
    _handshakeTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    _handshakes.assign(_host->peerCount, {});
    _host->intercept = Intercepted;
}

int UdpHost::Intercepted(ENetHost* host, ENetEvent* /*event*/) {
    if (!polled || polled->_host != host || !IsConnect(host->receivedData, host->receivedDataLength)) return 0;
    return polled->AdmitsHandshake(host->receivedAddress.host) ? 0 : 1;
}

bool UdpHost::AdmitsHandshake(std::uint32_t address) const {
    size_t going = 0;
    for (size_t peer = 0; peer < _host->peerCount; ++peer) {
        const ENetPeer& each = _host->peers[peer];
        going += IsHandshaking(each) && each.address.host == address;
    }
    return going < _handshakesPerAddress;
}

void UdpHost::ForgetLateHandshakes() {
    const auto now = Clock::now();
    if (_handshakes.empty() || now < _nextSweep) return;
    _nextSweep = now + sweepEvery;
    for (size_t peer = 0; peer < _host->peerCount; ++peer) {
        ENetPeer& each = _host->peers[peer];
        Handshake& handshake = _handshakes[peer];
        if (!IsHandshaking(each)) {
            handshake.id = 0;
        } else if (handshake.id != each.connectID) {
            handshake = {each.connectID, now};
        } else if (now - handshake.since > _handshakeTime) {
            // Nobody was told of it, so nobody is told that it has gone.
            enet_peer_reset(&each);
            handshake.id = 0;
        }
    }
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

void UdpHost::Send(Peer peer, std::string_view bytes, Delivery delivery, std::optional<Peer> from) {
    ENetPeer& to = _host->peers[peer];
    if (to.state != ENET_PEER_STATE_CONNECTED) return;
    if (from == peer) from.reset();
    if (from && _host->peers[*from].state != ENET_PEER_STATE_CONNECTED) return;
    if (!Fits(peer, bytes.size(), from)) return;
    const bool reliable = delivery == Delivery::Reliable;
    ENetPacket* packet = enet_packet_create(
        bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    if (!packet) return;
    const Charge charge{this, peer, from, to.address.host, bytes.size()};
    packet->userData = new Charge(charge);
    packet->freeCallback = Released;
    _waiting[peer] += charge.bytes;
    (from ? _passedOn[{*from, peer}] : _own[peer]) += charge.bytes;
    _waitingAt[charge.address] += charge.bytes;
    _waitingTotal += charge.bytes;
    if (enet_peer_send(&to, reliable ? 0 : 1, packet) != 0) enet_packet_destroy(packet);
}

// Cuts whoever a bound says is to blame. False when the packet is not to be sent.
bool UdpHost::Fits(Peer peer, size_t bytes, std::optional<Peer> from) {
    const auto over = [&](size_t held, size_t bound) { return bound > 0 && held + bytes > bound; };
    if (from) {
        const auto passed = _passedOn.find({*from, peer});
        if (over(passed == _passedOn.end() ? 0 : passed->second, _bounds.fromOne)) {
            Cut(*from);
            return false;
        }
    } else if (over(_own[peer], _bounds.own)) {
        Cut(peer);
        return false;
    }
    if (const auto held = _waitingAt.find(_host->peers[peer].address.host);
        held != _waitingAt.end() && over(held->second, _bounds.address)) {
        Cut(peer);
        return false;
    }
    if (over(_waitingTotal, _bounds.total)) {
        const Peer longest =
            static_cast<Peer>(std::max_element(_waiting.get(), _waiting.get() + _host->peerCount) - _waiting.get());
        Cut(longest);
        if (longest == peer || over(_waitingTotal, _bounds.total)) return false;
    }
    return true;
}

void UdpHost::Cut(Peer peer) {
    // What waits for it is freed at once.
    enet_peer_disconnect_now(&_host->peers[peer], 0);
    _overflowed.push_back(peer);
}

void UdpHost::Released(ENetPacket* packet) {
    const auto* charge = static_cast<const Charge*>(packet->userData);
    UdpHost& host = *charge->host;
    host._waiting[charge->to] -= charge->bytes;
    host._waitingTotal -= charge->bytes;
    if (const auto at = host._waitingAt.find(charge->address); (at->second -= charge->bytes) == 0)
        host._waitingAt.erase(at);
    if (!charge->from) {
        host._own[charge->to] -= charge->bytes;
    } else if (const auto passed = host._passedOn.find({*charge->from, charge->to});
               (passed->second -= charge->bytes) == 0) {
        host._passedOn.erase(passed);
    }
    delete charge;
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
    ForgetLateHandshakes();
    ENetEvent event;
    polled = this;
    const int serviced = enet_host_service(_host, &event, 0);
    polled = nullptr;
    if (serviced <= 0) return {};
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
