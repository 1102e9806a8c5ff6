#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/net/UdpHost.h"

namespace rz {

class RelayLink;

// The regions that have a relay, as this run's server lists them, and how far away they are.
class RoomRegions {
public:
    RoomRegions();
    ~RoomRegions();

    // Asks the server. After a failure no region is known.
    void Fetch(Owner owner, Action done);
    // None for a region without a relay.
    std::optional<UdpAddress> AddressOf(std::string_view code) const;

    // While it measures, it is connected to every relay.
    void StartMeasuring();
    void StopMeasuring();
    // In milliseconds; none until the relay has answered.
    std::optional<int> PingOf(std::string_view code) const;
    // It has a relay that has not answered yet, and still may.
    bool IsAwaited(std::string_view code) const;
    // The nearest of those that answer, or empty if none does; none while that is still being found out.
    std::optional<std::string> FindBest();

private:
    struct Region {
        std::string code;
        UdpAddress address;
        std::shared_ptr<RelayLink> probe;
    };

    const Region* Find(std::string_view code) const;

    std::vector<Region> _regions;
};

} // namespace rz
