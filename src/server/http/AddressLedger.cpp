/*
 * Counts connections, body bytes and workers for each address, the first two for the whole host as
 * well, and refuses what would pass a limit. `Open` makes an address's entry; the other methods
 * look it up, and without one the takes fail and the gives do nothing. What was taken must be
 * given back through the matching method. `_entries` and `_arrivals` hold the same addresses, so
 * both must change together.
 */
#include "server/http/AddressLedger.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace rz::server {
namespace {

using namespace std::chrono_literals;

constexpr auto logEvery = 60s;

} // namespace

// The ceiling is four times the connections, but at least 1024: 1000 connections make it 4000, and
// 100 leave it at 1024.
AddressLedger::AddressLedger(const Rules& rules)
    : _rules(rules), _ceiling(std::max<size_t>(1024, 4 * rules.connections)) {}

// The allowance grows with the time passed, up to two seconds' worth. At 5 a second, an entry with
// 1 left has 4 after 0.6 seconds, and never more than 10.
void AddressLedger::Refill(Entry& entry, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - entry.counted).count();
    entry.handshakes =
        std::min(2 * _rules.handshakesPerSecond, entry.handshakes + seconds * _rules.handshakesPerSecond);
    entry.counted = now;
}

// The host is judged full last, so that an address that would be refused anyway makes nobody else give room.
std::optional<std::string> AddressLedger::Open(const std::string& address, Clock::time_point now) {
    // Room is made before the entry is added, so the newcomer cannot be the one removed.
    if (!_entries.contains(address) && _entries.size() >= _ceiling) MakeRoom();
    const auto [found, fresh] = _entries.try_emplace(address);
    Entry& entry = found->second;
    if (fresh) {
        entry.handshakes = 2 * _rules.handshakesPerSecond;
        entry.counted = now;
        _arrivals.push_front(address);
        entry.arrival = _arrivals.begin();
    } else {
        // Splicing moves the node itself, so `entry.arrival` stays valid.
        _arrivals.splice(_arrivals.begin(), _arrivals, entry.arrival);
    }
    Refill(entry, now);
    if (entry.connections >= _rules.connectionsPerAddress) return std::string(tooManyConnections);
    if (entry.handshakes < 1) return "too many new connections";
    if (_connections >= _rules.connections) return std::string(full);
    // Only a connection that is let in costs a handshake; the refusals above leave the allowance
    // as it was.
    entry.handshakes -= 1;
    ++entry.connections;
    ++_connections;
    return std::nullopt;
}

void AddressLedger::Close(const std::string& address) {
    // The counts are unsigned, so a close with nothing open must be ignored, or they would wrap
    // round.
    if (const auto found = _entries.find(address); found != _entries.end() && found->second.connections > 0) {
        --found->second.connections;
        --_connections;
    }
}

bool AddressLedger::HasRoom(const std::string& address, size_t bytes) const {
    const auto found = _entries.find(address);
    return found != _entries.end() && _bodyBytes + bytes <= _rules.bodyBytes &&
           found->second.bodyBytes + bytes <= _rules.bodyBytesPerAddress;
}

bool AddressLedger::Promise(const std::string& address, size_t bytes) {
    const auto found = _entries.find(address);
    // The address is measured by what it has promised, the host by what has really come. With a
    // share of 100 and 70 promised, 30 more fit and 31 do not. A promise reserves nothing in the
    // host's total, so `TakeBody` can still fail.
    if (found == _entries.end() || _bodyBytes + bytes > _rules.bodyBytes ||
        found->second.promised + bytes > _rules.bodyBytesPerAddress)
        return false;
    found->second.promised += bytes;
    return true;
}

void AddressLedger::Unpromise(const std::string& address, size_t bytes) {
    if (const auto found = _entries.find(address); found != _entries.end())
        found->second.promised -= std::min(bytes, found->second.promised);
}

bool AddressLedger::TakeBody(const std::string& address, size_t bytes) {
    if (!HasRoom(address, bytes)) return false;
    const auto found = _entries.find(address);
    found->second.bodyBytes += bytes;
    _bodyBytes += bytes;
    return true;
}

void AddressLedger::GiveBody(const std::string& address, size_t bytes) {
    if (const auto found = _entries.find(address); found != _entries.end()) {
        // The same clamped amount leaves both counts, so the host's total stays the sum of its
        // entries.
        const size_t given = std::min(bytes, found->second.bodyBytes);
        found->second.bodyBytes -= given;
        _bodyBytes -= given;
    }
}

bool AddressLedger::TakeWorker(const std::string& address) {
    const auto found = _entries.find(address);
    if (found == _entries.end() || found->second.workers >= _rules.workersPerAddress) return false;
    ++found->second.workers;
    return true;
}

void AddressLedger::GiveWorker(const std::string& address) {
    if (const auto found = _entries.find(address); found != _entries.end() && found->second.workers > 0)
        --found->second.workers;
}

void AddressLedger::Refused(const std::string& address, const std::string& what, Clock::time_point now) {
    const auto found = _entries.find(address);
    if (found == _entries.end()) {
        // The address could not be counted, so the server is what is logged.
        if (_loggedFull && now - *_loggedFull < logEvery) return;
        _loggedFull = now;
        Log::Warning("Refused callers: {}", what);
        return;
    }
    std::optional<Clock::time_point>& logged = found->second.logged;
    // `logged` is set only when a line is written, so steady refusals do not put off the next
    // line: after one at 0 seconds, the next can come at 60.
    if (logged && now - *logged < logEvery) return;
    logged = now;
    Log::Warning("Refused {}: {}; its further refusals this minute go unlogged", address, what);
}

// Those that hold something are fewer than a quarter of the ceiling, as each holds a connection.
void AddressLedger::MakeRoom() {
    for (size_t looked = 0; looked < _arrivals.size() && _entries.size() >= _ceiling; ++looked) {
        const auto oldest = std::prev(_arrivals.end());
        if (const auto found = _entries.find(*oldest); found->second.HoldsSomething()) {
            // An address that holds something moves to the front, so the next round looks at
            // another one. `looked` ends the loop even if none can go.
            _arrivals.splice(_arrivals.begin(), _arrivals, oldest);
        } else {
            _entries.erase(found);
            _arrivals.erase(oldest);
        }
    }
}

void AddressLedger::Sweep(Clock::time_point now) {
    // The refill comes first because the test below needs the allowance as it is now. An address
    // that has used some of it is kept, since a fresh entry would start with a full one.
    for (auto& [address, entry] : _entries) Refill(entry, now);
    std::erase_if(_entries, [&](const auto& item) {
        const Entry& entry = item.second;
        const bool forgotten = !entry.HoldsSomething() && entry.handshakes >= 2 * _rules.handshakesPerSecond &&
                               (!entry.logged || now - *entry.logged >= logEvery);
        // The list node goes while the entry still has its iterator.
        if (forgotten) _arrivals.erase(entry.arrival);
        return forgotten;
    });
}

} // namespace rz::server
