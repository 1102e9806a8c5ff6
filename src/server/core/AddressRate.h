#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace rz::server {

// How often each address may do one thing: a bucket of a minute's worth that fills at a steady rate, and each time
// takes one. An address whose bucket is full again is forgotten, and the table has a ceiling, so that a caller with
// many addresses cannot grow it: past it, a new address waits. Usable from any thread.
class AddressRate {
public:
    struct Turn {
        // Seconds until the address may come back; 0 when this time was taken.
        int wait = 0;
        // What is left after this time: an address that has come least lately has most.
        double left = 0;
    };

    explicit AddressRate(int perMinute, size_t ceiling = 100'000);

    // On the server's clock, in seconds.
    Turn Take(const std::string& address, std::int64_t now);

private:
    struct Bucket {
        double left;
        std::int64_t at;
    };

    double Refilled(const Bucket& bucket, std::int64_t now) const;
    void Sweep(std::int64_t now);

    const double _perSecond;
    const double _most;
    const size_t _ceiling;
    std::mutex _mutex;
    std::int64_t _swept = 0;
    std::unordered_map<std::string, Bucket> _buckets;
};

} // namespace rz::server
