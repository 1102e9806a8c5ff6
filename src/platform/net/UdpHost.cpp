#include "platform/net/UdpHost.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>
#include <utility>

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

// The peer that a datagram is addressed to, where a connection's first is addressed to none; and where its first
// command begins.
struct Addressee {
    enet_uint16 peer;
    size_t header;
};

std::optional<Addressee> AddresseeOf(const enet_uint8* data, size_t length) {
    if (length < sizeof(enet_uint16)) return {};
    enet_uint16 peerID = 0;
    std::memcpy(&peerID, data, sizeof peerID);
    peerID = ENET_NET_TO_HOST_16(peerID);
    const size_t header = (peerID & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : 2;
    return Addressee{
        static_cast<enet_uint16>(peerID & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)),
        header};
}

bool IsConnect(const Addressee& addressee, const enet_uint8* data, size_t length) {
    return addressee.peer == ENET_PROTOCOL_MAXIMUM_PEER_ID && length > addressee.header &&
           (data[addressee.header] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

} // namespace

UdpHost::UdpHost(int mostPeers, size_t longestPacket, const std::optional<UdpAddress>& listen) {
    [[maybe_unused]] static const int initialised = enet_initialize();
    const ENetAddress address = listen ? ToENet(*listen) : ENetAddress{};
    _host = enet_host_create(listen ? &address : nullptr, mostPeers, channels, 0, 0);
    if (!_host) throw Error("Cannot open UDP port {}", address.port);
    _waiting = std::make_unique<size_t[]>(_host->peerCount);
    _own = std::make_unique<size_t[]>(_host->peerCount);
    _incoming = std::make_unique<size_t[]>(_host->peerCount);
    _incomingFrom = std::make_unique<std::uint32_t[]>(_host->peerCount);
    _host->intercept = Intercepted;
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
}

int UdpHost::Intercepted(ENetHost* host, ENetEvent* /*event*/) {
    if (!polled || polled->_host != host) return 0;
    const auto addressee = AddresseeOf(host->receivedData, host->receivedDataLength);
    if (!addressee) return 0;
    if (addressee->peer < host->peerCount) {
        polled->_touched.push_back(addressee->peer);
        return 0;
    }
    if (polled->_handshakes.empty() || !IsConnect(*addressee, host->receivedData, host->receivedDataLength)) return 0;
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
    CountIncoming(peer);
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

void UdpHost::BoundIncoming(const IncomingBounds& bounds) {
    _incomingBounds = bounds;
    if (bounds.peer > 0) _host->maximumWaitingData = bounds.peer;
}

void UdpHost::CountIncoming(Peer peer) {
    const ENetPeer& each = _host->peers[peer];
    if (const size_t held = std::exchange(_incoming[peer], 0); held > 0) {
        _incomingTotal -= held;
        if (const auto at = _incomingAt.find(_incomingFrom[peer]); (at->second -= held) == 0) _incomingAt.erase(at);
    }
    // A peer that is gone holds nothing, whatever the library still says of it.
    const bool holds = each.state == ENET_PEER_STATE_CONNECTED || each.state == ENET_PEER_STATE_DISCONNECT_LATER;
    if (!holds || each.totalWaitingData == 0) return;
    _incoming[peer] = each.totalWaitingData;
    _incomingFrom[peer] = each.address.host;
    _incomingAt[each.address.host] += each.totalWaitingData;
    _incomingTotal += each.totalWaitingData;
}

// The library counts what each peer holds, and only the datagrams since the last look can have changed that.
void UdpHost::BoundIncoming() {
    for (const Peer peer : _touched) CountIncoming(peer);
    const auto over = [](size_t held, size_t bound) { return bound > 0 && held > bound; };
    const auto cutLargest = [&](std::optional<std::uint32_t> address) {
        Peer largest = 0;
        size_t most = 0;
        for (Peer peer = 0; peer < static_cast<Peer>(_host->peerCount); ++peer) {
            if (_incoming[peer] > most && (!address || _incomingFrom[peer] == *address)) {
                largest = peer;
                most = _incoming[peer];
            }
        }
        Cut(largest);
        CountIncoming(largest);
    };
    const auto heldAt = [&](std::uint32_t address) {
        const auto at = _incomingAt.find(address);
        return at == _incomingAt.end() ? 0 : at->second;
    };
    for (const Peer peer : _touched) {
        while (over(heldAt(_incomingFrom[peer]), _incomingBounds.address)) cutLargest(_incomingFrom[peer]);
    }
    while (over(_incomingTotal, _incomingBounds.total)) cutLargest({});
    _touched.clear();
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

void UdpHost::SendAllButLastPiece(Peer peer, size_t length) {
    // As much as a datagram that the library takes may hold, on the channel whose reliable numbers it never uses.
    constexpr size_t pieceBytes =
        ENET_PROTOCOL_MAXIMUM_MTU - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
    constexpr enet_uint8 channel = 1;
    ENetPeer& to = _host->peers[peer];
    if (to.state != ENET_PEER_STATE_CONNECTED || length == 0) return;
    const auto pieces = static_cast<enet_uint32>((length + pieceBytes - 1) / pieceBytes);
    enet_uint16& sequence = to.channels[channel].outgoingReliableSequenceNumber;
    const auto start = static_cast<enet_uint16>(sequence + 1);
    sequence = static_cast<enet_uint16>(sequence + pieces);
    std::string datagram(sizeof(ENetProtocolHeader) + sizeof(ENetProtocolSendFragment) + pieceBytes, 'x');
    for (enet_uint32 number = 0; number + 1 < pieces; ++number) {
        ENetProtocolHeader header{};
        header.peerID = ENET_HOST_TO_NET_16(
            static_cast<enet_uint16>(to.outgoingPeerID | (to.outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT) |
                                     ENET_PROTOCOL_HEADER_FLAG_SENT_TIME));
        header.sentTime = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(enet_time_get() & 0xFFFF));
        ENetProtocolSendFragment piece{};
        piece.header.command =
            static_cast<enet_uint8>(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
        piece.header.channelID = channel;
        piece.header.reliableSequenceNumber = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(start + number));
        piece.startSequenceNumber = ENET_HOST_TO_NET_16(start);
        piece.dataLength = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(pieceBytes));
        piece.fragmentCount = ENET_HOST_TO_NET_32(pieces);
        piece.fragmentNumber = ENET_HOST_TO_NET_32(number);
        piece.totalLength = ENET_HOST_TO_NET_32(static_cast<enet_uint32>(length));
        piece.fragmentOffset = ENET_HOST_TO_NET_32(static_cast<enet_uint32>(number * pieceBytes));
        std::memcpy(datagram.data(), &header, sizeof header);
        std::memcpy(datagram.data() + sizeof header, &piece, sizeof piece);
        ENetBuffer buffer{datagram.data(), datagram.size()};
        enet_socket_send(_host->socket, &to.address, &buffer, 1);
    }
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
    if (serviced > 0) _touched.push_back(static_cast<Peer>(event.peer->incomingPeerID));
    BoundIncoming();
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
