/*
 * Decides under one lock whether an address may go ahead or how long it must wait. No timer fills
 * the buckets: Take works out the refill from the time since the last visit.
 */
#include "server/core/AddressRate.h"

#include <algorithm>
#include <cmath>

namespace rz::server {

AddressRate::AddressRate(int perMinute, size_t ceiling)
    : _perSecond(std::max(1, perMinute) / 60.0),
      _most(std::max(1, perMinute)),
      _ceiling(std::max<size_t>(1, ceiling)) {}

double AddressRate::Refilled(const Bucket& bucket, std::int64_t now) const {
    // A clock that steps back counts as no time gone, so it takes nothing from the bucket.
    return std::min(_most, bucket.left + static_cast<double>(std::max<std::int64_t>(0, now - bucket.at)) * _perSecond);
}

// At most once a second, so that a full table does not make every new address walk it.
void AddressRate::Sweep(std::int64_t now) {
    if (now <= _swept) return;
    _swept = now;
    // A full bucket equals a new one, so forgetting it changes no answer.
    std::erase_if(_buckets, [&](const auto& entry) { return Refilled(entry.second, now) >= _most; });
}

AddressRate::Turn AddressRate::Take(const std::string& address, std::int64_t now) {
    const std::scoped_lock lock(_mutex);
    auto found = _buckets.find(address);
    if (found == _buckets.end()) {
        if (_buckets.size() >= _ceiling) Sweep(now);
        if (_buckets.size() >= _ceiling) return {.wait = static_cast<int>(std::ceil(1 / _perSecond))};
        found = _buckets.emplace(address, Bucket{_most, now}).first;
    }
    Bucket& bucket = found->second;
    bucket.left = Refilled(bucket, now);
    bucket.at = now;
    // At 6 a minute, 0.1 a second, a bucket with 0.25 left gives 0.75 / 0.1, rounded up to 8
    // seconds.
    if (bucket.left < 1) return {.wait = std::max(1, static_cast<int>(std::ceil((1 - bucket.left) / _perSecond)))};
    bucket.left -= 1;
    return {.left = bucket.left};
}

} // namespace rz::server
