#pragma once

#include <chrono>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rz::server {

// What each address holds and how often it comes, against the host's limits. An address is forgotten once it holds
// nothing, its handshakes have refilled and its last refusal was logged a minute ago; and the table has a ceiling,
// so that a caller with many addresses cannot grow it: past it, the addresses that came longest ago and hold nothing
// make room, so that a newcomer is never kept out. Not thread-safe: the host locks around it.
class AddressLedger {
public:
    using Clock = std::chrono::steady_clock;

    struct Rules {
        size_t connections;
        size_t connectionsPerAddress;
        size_t bodyBytes;
        size_t bodyBytesPerAddress;
        double handshakesPerSecond;
        size_t workersPerAddress;
    };

    explicit AddressLedger(const Rules& rules);

    static constexpr std::string_view full = "the server is full";
    static constexpr std::string_view tooManyConnections = "too many connections";

    // Why the address may not open another connection now, or nothing when it may; then it holds one. It is told
    // `full` only when it could have one if the host had room.
    std::optional<std::string> Open(const std::string& address, Clock::time_point now);
    void Close(const std::string& address);
    size_t Connections() const { return _connections; }
    size_t Addresses() const { return _entries.size(); }
    // Whether the address may start a body of that size, which it then has promised: the lengths that its bodies in
    // hand announced, with this one, fit its share, and what all bodies have brought so far leaves room for it. An
    // address's many bodies at once so crowd out only one another, and one of them always gets through whole.
    bool Promise(const std::string& address, size_t bytes);
    void Unpromise(const std::string& address, size_t bytes);
    // Whether there is room now for a body of that size, which is not taken.
    bool HasRoom(const std::string& address, size_t bytes) const;
    // False when there is no room now for a body of that size; otherwise the address holds it.
    bool TakeBody(const std::string& address, size_t bytes);
    void GiveBody(const std::string& address, size_t bytes);
    // False when the address's connections take as many workers as it may have at once.
    bool TakeWorker(const std::string& address);
    void GiveWorker(const std::string& address);
    // Logs a refusal, once a minute for each address.
    void Refused(const std::string& address, const std::string& what, Clock::time_point now);
    void Sweep(Clock::time_point now);

private:
    struct Entry {
        size_t connections = 0;
        size_t bodyBytes = 0;
        size_t promised = 0;
        size_t workers = 0;
        double handshakes = 0;
        Clock::time_point counted;
        std::optional<Clock::time_point> logged;
        // In `_arrivals`.
        std::list<std::string>::iterator arrival;

        bool HoldsSomething() const { return connections > 0 || bodyBytes > 0 || workers > 0; }
    };

    void Refill(Entry& entry, Clock::time_point now) const;
    void MakeRoom();

    Rules _rules;
    size_t _ceiling;
    size_t _connections = 0;
    size_t _bodyBytes = 0;
    std::optional<Clock::time_point> _loggedFull;
    std::unordered_map<std::string, Entry> _entries;
    // The addresses from the one that opened a connection last to the one that opened one longest ago.
    std::list<std::string> _arrivals;
};

} // namespace rz::server
