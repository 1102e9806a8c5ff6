#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

// The library's own name, declared here so that its header stays out of ours.
struct _ENetHost; // NOLINT(bugprone-reserved-identifier)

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
    // A peer that would have more than this waiting for it, reliable packets until they are acknowledged, is
    // disconnected instead, with a Disconnected to follow. None by default.
    void BoundQueues(size_t bytes) { _longestQueue = bytes; }
    size_t Waiting(Peer peer) const { return _waiting[peer]; }
    // Connections from one address past this, those still being made included, are ignored before they stand.
    void BoundPeersPerAddress(size_t count);
    // In numbers.
    std::string AddressOf(Peer peer) const;
    // Connected or Disconnected follows.
    Peer Connect(const UdpAddress& address);
    // At once, and with no Disconnected on this side. The reason goes with it, if it arrives.
    void Drop(Peer peer, int reason = 0);

    // It leaves at the next Poll or Flush.
    void Send(Peer peer, std::string_view bytes, Delivery delivery = Delivery::Reliable);
    void Flush();
    std::optional<Happening> Poll();
    // Until something arrives, or for that long.
    void Wait(int milliseconds) const;

    int RoundTripMilliseconds(Peer peer) const;
    // With the headers of IP and UDP.
    std::uint64_t BytesReceived() const;

private:
    _ENetHost* _host;
    // By peer; a packet's counter goes down when the library lets it go.
    std::unique_ptr<size_t[]> _waiting;
    size_t _longestQueue = 0;
    std::deque<Peer> _overflowed;
};

} // namespace rz
