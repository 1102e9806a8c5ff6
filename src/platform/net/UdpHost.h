#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The library's own names, declared here so that its header stays out of ours.
struct _ENetHost;   // NOLINT(bugprone-reserved-identifier)
struct _ENetPacket; // NOLINT(bugprone-reserved-identifier)
struct _ENetEvent;  // NOLINT(bugprone-reserved-identifier)

namespace rz {

struct UdpAddress {
    std::string host;
    int port = 0;
};

// Reliable packets arrive in order. An unreliable one may be lost, but never follows a later one.
enum class Delivery { Reliable, Unreliable };

// A UDP socket and its connections, over IPv4. One thread at a time may use it; only Wait needs no turn.
class UdpHost {
public:
    // Below the host's limit, and used again once its connection has ended.
    using Peer = int;

    struct Happening {
        enum class Kind { Connected, Received, Disconnected };
        Kind kind;
        Peer peer;
        std::string bytes;
        // What the other side gave as its reason to disconnect, if anything.
        int reason = 0;
    };

    // With an address it takes connections there; port 0 is any free one. Throws an Error when it cannot.
    UdpHost(int mostPeers, size_t longestPacket, const std::optional<UdpAddress>& listen = {});
    UdpHost(const UdpHost&) = delete;
    UdpHost& operator=(const UdpHost&) = delete;
    // Says goodbye to everyone.
    ~UdpHost();

    // Looks a name up, which may take long, and gives its address in numbers. Throws an Error for an unknown one.
    static std::string Resolve(const std::string& host);

    int Port() const;

    // What may wait to go out, reliable packets until they are acknowledged and unreliable ones until they leave.
    // Whoever a limit cuts is disconnected, with a Disconnected to follow. None by default.
    struct QueueBounds {
        // What a peer brought on itself: answers, and whatever is not passed on for another.
        size_t own = 0;
        // What one peer passes on to another; past it, the sender is cut and the receiver kept.
        size_t fromOne = 0;
        // All that waits for the peers of one address; past it, the receiver is cut.
        size_t address = 0;
        // All that waits for everyone; past it, the peer with the longest queue is cut.
        size_t total = 0;
    };
    void BoundQueues(const QueueBounds& bounds) { _bounds = bounds; }
    size_t Waiting(Peer peer) const { return _waiting[peer]; }
    // What has come in and waits to be taken, packets whose pieces are still arriving included. A peer starts no
    // packet while it holds `peer`, twice the longest packet unless given, so it holds that and one packet at most.
    // Past the bound of an address, the peer of that address that holds most is cut; past the total, the peer that
    // holds most of all. None by default.
    struct IncomingBounds {
        size_t peer = 0;
        size_t address = 0;
        size_t total = 0;
    };
    void BoundIncoming(const IncomingBounds& bounds);
    size_t Incoming(Peer peer) const { return _incoming[peer]; }
    // Connections from one address past this, those still being made included, are ignored before they stand.
    void BoundPeersPerAddress(size_t count);
    // A connection whose handshake is not over within that long is forgotten, and one address may have no more
    // than that many handshakes going at once.
    void BoundHandshakes(size_t perAddress, double seconds);
    // In numbers.
    std::string AddressOf(Peer peer) const;
    // Connected or Disconnected follows.
    Peer Connect(const UdpAddress& address);
    // At once, and with no Disconnected on this side. The reason goes with it, if it arrives.
    void Drop(Peer peer, int reason = 0);

    // It leaves at the next Poll or Flush. What is passed on for another peer names it, and is dropped once that one
    // is gone.
    void Send(Peer peer, std::string_view bytes, Delivery delivery = Delivery::Reliable, std::optional<Peer> from = {});
    void Flush();
    // Every piece of a reliable packet of that length but the last, so that the other side holds it whole and never
    // has it to take; for the tools that play an attacker. It leaves at once.
    void SendAllButLastPiece(Peer peer, size_t length);
    std::optional<Happening> Poll();
    // Until something arrives, or for that long.
    void Wait(int milliseconds) const;

    int RoundTripMilliseconds(Peer peer) const;
    // With the headers of IP and UDP.
    std::uint64_t BytesReceived() const;

private:
    using Clock = std::chrono::steady_clock;
    // What a packet counts against, until the library lets it go.
    struct Charge {
        UdpHost* host;
        Peer to;
        std::optional<Peer> from;
        std::uint32_t address;
        size_t bytes;
    };
    struct Handshake {
        std::uint32_t id = 0;
        Clock::time_point since;
    };

    static void Released(_ENetPacket* packet);
    static int Intercepted(_ENetHost* host, _ENetEvent* event);
    bool AdmitsHandshake(std::uint32_t address) const;
    bool Fits(Peer peer, size_t bytes, std::optional<Peer> from);
    void Cut(Peer peer);
    void ForgetLateHandshakes();
    void CountIncoming(Peer peer);
    void BoundIncoming();

    _ENetHost* _host;
    // By peer; each counter goes down when the library lets a packet go.
    std::unique_ptr<size_t[]> _waiting;
    std::unique_ptr<size_t[]> _own;
    std::map<std::pair<Peer, Peer>, size_t> _passedOn;
    std::unordered_map<std::uint32_t, size_t> _waitingAt;
    size_t _waitingTotal = 0;
    QueueBounds _bounds;
    std::deque<Peer> _overflowed;

    // By peer, as the library counted it when last looked at, and the address it was charged to.
    std::unique_ptr<size_t[]> _incoming;
    std::unique_ptr<std::uint32_t[]> _incomingFrom;
    std::unordered_map<std::uint32_t, size_t> _incomingAt;
    size_t _incomingTotal = 0;
    IncomingBounds _incomingBounds;
    // The peers that datagrams were addressed to since their counts were last looked at.
    std::vector<Peer> _touched;

    size_t _handshakesPerAddress = 0;
    Clock::duration _handshakeTime{};
    std::vector<Handshake> _handshakes;
    Clock::time_point _nextSweep;
};

} // namespace rz
